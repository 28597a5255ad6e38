/*
 * Drives the timers by taking the earliest due timer up to a limit and running its handler, until
 * none is due.
 */
#include "machine/ticks.h"

namespace zorvane {

std::optional<TimerId> run_next_tick(Machine& m, int64_t limit) {
  const std::optional<TimerId> due = m.timers.take_due(limit);
  if (due) {
    if (TimerHandler handler = timer_handler(*due)) handler(m);
  }
  return due;
}

void advance_to(Machine& m, int64_t t) {
  while (run_next_tick(m, t)) {
  }
}

}  // namespace zorvane
