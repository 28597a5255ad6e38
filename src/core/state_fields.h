#pragma once

#include <array>
#include <string_view>
#include <variant>

#include "core/machine_state.h"

namespace zorvane {

// Every state variable by name, so the script driver can set and dump them
// without a hand-written case per variable.
struct StateField {
  using Member = std::variant<int16_t MachineState::*, float MachineState::*,
                              QString MachineState::*, std::array<float, 10> MachineState::*,
                              std::array<QString, 10> MachineState::*>;
  std::string_view name;
  Member member;
};

inline constexpr std::size_t kStateFieldCount = 67;
extern const std::array<StateField, kStateFieldCount> kStateFields;

const StateField* state_field(std::string_view name);

}  // namespace zorvane
