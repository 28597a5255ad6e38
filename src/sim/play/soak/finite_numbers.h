#pragma once

#include <optional>
#include <string>

#include "core/machine_state.h"

namespace zorvane::sim {

// The first float of the machine that is NaN or infinite, with its value:
// every float and every list of floats of the machine's table of variables.
std::optional<std::string> not_finite(const MachineState& now);

}  // namespace zorvane::sim
