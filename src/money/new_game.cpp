#include "money/new_game.h"

#include "core/idle.h"
#include "core/machine.h"
#include "money/credit_line.h"

namespace zorvane {

void new_game(Machine& m) {
  MachineState& s = m.state;
  s.credits = 20;
  s.bank = 0;
  s.held1 = 0;
  s.held2 = 0;
  s.held3 = 0;
  s.dont_hold = QStringLiteral("false");
  show_credit_line(m);
  // While a sequence runs it keeps the start button; it gives it back when
  // it ends, and an early start would break in on it.
  if (machine_is_idle(m)) set_enabled(m, Control::start, true);
}

}  // namespace zorvane
