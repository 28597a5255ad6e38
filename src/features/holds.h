#pragma once

#include <cstdint>

#include "core/machine.h"

namespace zorvane {

// The hold flag of reel 1, 2 or 3: -1 held, 0 not. Inline, as the lamp
// shows and the streak grid ask on every tick.
inline int16_t& held(Machine& m, int reel) {
  MachineState& s = m.state;
  return reel == 1 ? s.held1 : reel == 2 ? s.held2 : s.held3;
}
inline int16_t held(const Machine& m, int reel) {
  const MachineState& s = m.state;
  return reel == 1 ? s.held1 : reel == 2 ? s.held2 : s.held3;
}
inline int held_count(const Machine& m) {
  return (m.state.held1 != 0 ? 1 : 0) + (m.state.held2 != 0 ? 1 : 0) + (m.state.held3 != 0 ? 1 : 0);
}

// Ends the holds of a game: no offer, nothing held, the hold lamps dark.
void reset_holds(Machine& m);

}  // namespace zorvane
