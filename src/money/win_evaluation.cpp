/*
 * Reads the resting reels. The line's ladder prize goes into win_amount, and a jackpot also sets
 * win_kind. If the streak lamps start a streak, that starts instead and the cash payout is
 * skipped. Otherwise a prize of at least £1 clears holds and nudges, records last_win, takes start
 * away and enables cash_win.
 */
#include "money/win_evaluation.h"

#include <array>
#include <string_view>

#include "core/machine.h"
#include "money/cash_ladder.h"
#include "money/game_announcements.h"
#include "money/pay_table.h"
#include "presentation/display.h"
#include "presentation/sound.h"

namespace zorvane {

namespace {

// The streaks' titles on the display; a blue streak keeps the one it has.
struct StreakTitle {
  std::string_view kind;
  const char* title;
};
constexpr std::array<StreakTitle, 3> kStreakTitles{{
    {"red", "      * RED STREAK *"},
    {"blue", nullptr},
    {"mixed", "     * MIXED STREAK *"},
}};

void start_streak(Machine& m, const StreakTitle& streak) {
  MachineState& s = m.state;
  // Holds and nudges are cleared so the streak spins run without them; a null title leaves the
  // display text as it is.
  s.hold_enabled = 0;
  s.nudges = 0;
  s.streak_kind = latin1(streak.kind);
  s.win_kind = QStringLiteral("winstreak");
  announce_streak_started(m, s.streak_kind);
  if (streak.title != nullptr) {
    s.display_text = QLatin1String(streak.title);
    refresh_display(m);
  }
  m.timers.enable(TimerId::start_winstreak);
}

}  // namespace

void evaluate_win(Machine& m) {
  MachineState& s = m.state;
  const int rung = line_rung<QString>({s.line_symbol1, s.line_symbol2, s.line_symbol3});
  if (rung > 0) {
    s.win_amount = ladder_prize(rung);
    if (rung == kJackpotRung) s.win_kind = QStringLiteral("jackpot");
  }

  const std::string_view streak =
      line_streak<QString>({s.streak_lamp1, s.streak_lamp2, s.streak_lamp3});
  for (const StreakTitle& t : kStreakTitles) {
    if (t.kind == streak) {
      start_streak(m, t);
      return;
    }
  }

  // Below £1, the smallest ladder prize, there is nothing to pay.
  if (s.win_amount < 1) return;
  s.pair_holds = 0;
  s.hold_enabled = 0;
  s.nudges = 0;
  play_sound(m, QStringLiteral("winner.wav"));
  s.last_win = s.win_amount;
  set_enabled(m, Control::start, false);
  darken_cash_lamps(m);
  announce_prize(m, PrizeSource::line, s.last_win);
  m.timers.enable(TimerId::cash_win);
}

}  // namespace zorvane
