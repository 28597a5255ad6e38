#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "machine/player_input.h"

namespace zorvane {
struct Machine;
}

namespace zorvane::sim {

// A player at the cabinet. Between two ticks the session asks what the
// player does now; the player looks at the machine (its panel, its display
// and, as a practised player who knows the machine, its state) and answers
// with one input, or with nothing to let time pass.
class Bot {
 public:
  virtual ~Bot() = default;
  virtual std::optional<PlayerInput> next_input(const Machine& m) = 0;
};

inline constexpr std::array<std::string_view, 2> kStrategies{"plain", "advice"};

// The player of a strategy; nothing for a name no strategy has.
std::unique_ptr<Bot> make_bot(std::string_view strategy);

}  // namespace zorvane::sim
