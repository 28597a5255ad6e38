/*
 * Loads the machine window. It draws every control in its starting picture, sets the opening
 * balances and clears the holds. It then applies the saved game data and high-score table, draws
 * the reels and option marks, and starts the boot timer.
 */
#include "machine/start_up.h"

#include "core/machine.h"
#include "machine/menu_commands.h"
#include "money/cash_ladder.h"
#include "reels/reel_strip.h"
#include "storage/game_file.h"
#include "storage/high_score_file.h"

namespace zorvane {

namespace {

void show_holds_dark(Machine& m) {
  for (int n = 1; n <= 3; ++n) show(m, hold_control(n), Image::holdpicdark);
}

}  // namespace

void Form_Load(Machine& m, const GameData& game, const HighScoreTable& scores) {
  // Keys reach the window before its controls in every driver; nothing to
  // switch on here.
  show_holds_dark(m);
  for (int n = 1; n <= 9; ++n) show(m, grid_control(n), Image::slight);
  m.panel.cells.fill(Image::none);
  show(m, Control::nudgenow, Image::nudgenowpiclight);
  show(m, Control::nudgepanel, Image::nudge0);
  show_holds_dark(m);
  show(m, Control::cancelbutton, Image::cancelpicdark);
  show(m, Control::stopper, Image::stoppicdark);
  show(m, Control::start, Image::startpicdark);
  light_cash_lamps(m);

  MachineState& s = m.state;
  // These defaults come before put_game_data, so any of the same fields the saved data also holds
  // end up with the saved values.
  s.credits = 20;
  s.reel_speed = 1;
  s.held1 = 0;
  s.held2 = 0;
  s.held3 = 0;
  s.dont_hold = QStringLiteral("false");

  put_game_data(s, game);
  put_high_score_table(s, scores);
  draw_reels(m);
  show_option_checks(m);
  // Enabled last, so the boot show starts on a window that is already fully drawn.
  m.timers.enable(TimerId::init_timer);
}

}  // namespace zorvane
