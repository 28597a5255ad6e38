#pragma once

#include <cstdint>

#include "core/machine.h"

namespace zorvane {

// The bits of the sequences' timers among the running ones: the players of
// the simulator ask after every tick.
inline constexpr uint32_t kSequenceBits = [] {
  uint32_t bits = 0;
  for (const TimerSpec& t : kTimerTable) {
    if (t.in_sequence) bits |= 1U << index_of(t.id);
  }
  return bits;
}();

// No game sequence is under way: no boot show, spin, payout, feature or
// nudge phase. Each of those gives the start button back itself when it
// ends, so only an idle machine may have it enabled from outside.
inline bool machine_is_idle(const Machine& m) {
  return (m.timers.enabled_mask() & kSequenceBits) == 0;
}

}  // namespace zorvane
