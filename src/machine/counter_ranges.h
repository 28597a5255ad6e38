#pragma once

#include <optional>
#include <string>

#include "core/machine_state.h"

namespace zorvane {

// The first 16-bit counter or flag of `now` outside the values it takes
// between two events, as the handlers that move it keep it, described with
// its value; `start` is the machine as it was loaded.
std::optional<std::string> counter_out_of_range(const MachineState& now, const MachineState& start);
// The same for a machine that comes from elsewhere than play: only the
// counters a saved file cannot hold are asked to be in range, since the
// rules cope with any value of those it can.
std::optional<std::string> counter_out_of_range(const MachineState& s);

}  // namespace zorvane
