#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/machine_state.h"

namespace zorvane::sim {

struct FloatField {
  std::string_view name;
  float MachineState::*field;
};

// Every single float of the machine; the high scores are a field of ten.
inline constexpr std::size_t kFloatFieldCount = 17;
const std::array<FloatField, kFloatFieldCount>& float_fields();

// The first float of the machine that is NaN or infinite, with its value.
std::optional<std::string> not_finite(const MachineState& now);

}  // namespace zorvane::sim
