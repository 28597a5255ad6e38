#include "money/actual_percent.h"

#include "core/machine.h"

namespace zorvane {

void update_actual_percent(Machine& m) {
  MachineState& s = m.state;
  s.actual_percent = s.money_in != 0 ? s.money_out / s.money_in * 100 : 0.0F;
}

}  // namespace zorvane
