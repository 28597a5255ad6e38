#include "machine/save_and_exit.h"

#include "core/machine.h"
#include "storage/game_file.h"
#include "storage/high_score_file.h"
#include "windows/name_entry.h"

namespace zorvane {

namespace {

bool earns_a_high_score(const MachineState& s) {
  return s.bank > s.hiscore_value[kHighScoreEntries - 1] && s.bank >= 1;
}

}  // namespace

void save_and_exit(Machine& m) {
  MachineState& s = m.state;
  // A high score waiting for its name is not thrown away by a second Exit or
  // close: the player is taken back to the name. The machine may have been
  // played since the first Exit ("New" is still open to the player), so its
  // books are saved again; nothing else is saved after the name.
  if (m.windows.entername.open) {
    write_game_file(m);
    m.out.show_window(SideWindow::Entername);
    return;
  }
  s.exit_pending = 1;
  // A failed write has been told to the player; leaving goes on regardless.
  write_game_file(m);
  write_high_score_file(m);
  if (!earns_a_high_score(s)) {
    m.out.end_program();
    return;
  }
  s.final_score = s.bank;
  s.credits = 0;
  s.bank = 0;
  // A transfer under way would go on adding credits from the bank that has
  // just been handed over.
  m.timers.disable(TimerId::banktocredits);
  s.transfer_step = 0;
  // The window stays in view while the name is taken, but cannot be played.
  set_enabled(m, Control::start, false);
  set_enabled(m, Control::cancelbutton, false);
  for (int n = 1; n <= 3; ++n) set_enabled(m, hold_control(n), false);
  show(m, Control::start, Image::startpicdark);
  show(m, Control::cancelbutton, Image::cancelpicdark);
  for (int n = 1; n <= 3; ++n) show(m, hold_control(n), Image::holdpicdark);
  open_name_entry(m);
}

}  // namespace zorvane
