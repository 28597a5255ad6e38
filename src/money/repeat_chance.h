#pragma once

namespace zorvane {

struct Machine;

// After a jackpot or a streak prize: REPEAT, then YES and NO in turn until
// the player stops them (or the time runs out), then the result.
void start_repeatchance_Timer(Machine& m);
void yes_no_Timer(Machine& m);
void yes_no2_Timer(Machine& m);
// Pays the jackpot again, plays the next streak spin, or ends the feature.
void settle_repeat(Machine& m);
// Behind the stop button and its key.
void press_stop(Machine& m);

}  // namespace zorvane
