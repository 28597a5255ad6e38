#include "machine/ticks.h"

namespace zorvane {

bool run_next_tick(Machine& m, int64_t limit) {
  const std::optional<TimerId> due = m.timers.take_due(limit);
  if (!due) return false;
  if (TimerHandler handler = timer_handler(*due)) handler(m);
  return true;
}

void advance_to(Machine& m, int64_t t) {
  while (run_next_tick(m, t)) {
  }
}

}  // namespace zorvane
