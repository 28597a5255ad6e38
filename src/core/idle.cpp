#include "core/idle.h"

#include "core/machine.h"

namespace zorvane {

namespace {

// The bits of the sequences' timers among the running ones: the players of
// the simulator ask after every tick.
constexpr uint32_t kSequenceBits = [] {
  uint32_t bits = 0;
  for (const TimerSpec& t : kTimerTable) {
    if (t.in_sequence) bits |= 1U << index_of(t.id);
  }
  return bits;
}();

}  // namespace

bool machine_is_idle(const Machine& m) {
  return (m.timers.enabled_mask() & kSequenceBits) == 0;
}

}  // namespace zorvane
