#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "sim/play/books/play_tally.h"
#include "sim/play/play_session.h"
#include "sim/play/work_units.h"

namespace zorvane::sim {

// Plays the given units on `jobs` threads, each taking the next unit left
// when it is free. The tallies come back in the order of `units`, however
// the threads shared them out. A stuck machine stops the run: no unit
// starts after it, and the error of the first such unit, in unit order, is
// thrown once every thread is done.
std::vector<PlayTally> play_units(const std::vector<UnitPlan>& units, const PlaySetup& setup,
                                  int jobs, std::atomic<int64_t>* progress = nullptr);

}  // namespace zorvane::sim
