#pragma once

#include <cstdint>
#include <optional>

#include "core/machine.h"

namespace zorvane {

// The scheduler in the ground only says which timer is due; the handlers are
// rules, so the machine that knows them all runs the ticks.
using TimerHandler = void (*)(Machine&);
// The tick handler of a timer.
TimerHandler timer_handler(TimerId id);

// Runs the earliest tick due at or before `limit`, if any; returns the timer
// that ticked. The clock ends at that tick, or at `limit` when none was due.
std::optional<TimerId> run_next_tick(Machine& m, int64_t limit);
// Runs every tick due up to `t` in time order and leaves the clock at `t`.
void advance_to(Machine& m, int64_t t);

}  // namespace zorvane
