#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/machine_state.h"

namespace zorvane {

// The values a 16-bit counter or flag of the machine takes between two
// events, as the handlers that move it keep it.
struct CounterRange {
  std::string_view name;
  int16_t MachineState::*field;
  int16_t lowest;
  int16_t highest;
  // Read from game.dat, which may hold anything: the value the machine was
  // loaded with stands until play moves it.
  bool loaded;
};

inline constexpr std::size_t kCounterRangeCount = 34;
const std::array<CounterRange, kCounterRangeCount>& counter_ranges();

// The first counter of `now` outside its range, described with its value;
// `start` is the machine as it was loaded.
std::optional<std::string> counter_out_of_range(const MachineState& now, const MachineState& start);
// The same for a machine that comes from elsewhere than play: only the
// counters a saved file cannot hold are asked to be in range, since the
// rules cope with any value of those it can.
std::optional<std::string> counter_out_of_range(const MachineState& s);

}  // namespace zorvane
