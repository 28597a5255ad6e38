#pragma once

#include "sim/play/bots/bot.h"

namespace zorvane::sim {

// The player who just plays: start whenever it can, never a hold, a nudge
// selection ended at once, every nudge on the first reel, every repeat
// chance stopped at once. Clicks the buttons.
class PlainBot final : public Bot {
 public:
  std::optional<PlayerInput> next_input(const Machine& m) override;
};

}  // namespace zorvane::sim
