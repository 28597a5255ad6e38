#include "features/holds.h"

#include "core/machine.h"

namespace zorvane {

int16_t& held(Machine& m, int reel) {
  MachineState& s = m.state;
  return reel == 1 ? s.held1 : reel == 2 ? s.held2 : s.held3;
}

int16_t held(const Machine& m, int reel) {
  const MachineState& s = m.state;
  return reel == 1 ? s.held1 : reel == 2 ? s.held2 : s.held3;
}

int held_count(const Machine& m) {
  return (m.state.held1 != 0 ? 1 : 0) + (m.state.held2 != 0 ? 1 : 0) + (m.state.held3 != 0 ? 1 : 0);
}

void reset_holds(Machine& m) {
  m.state.hold_enabled = 0;
  for (int reel = 1; reel <= 3; ++reel) {
    held(m, reel) = 0;
    show(m, hold_control(reel), Image::holdpicdark);
  }
}

}  // namespace zorvane
