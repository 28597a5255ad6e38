#pragma once

#include "sim/play/bots/bot.h"

namespace zorvane::sim {

// The player who listens to the machine and knows its strip: holds a like
// pair when holds are offered, holds nothing under DONT HOLD ANY and takes
// the free spin, nudges towards the best paying line, stops a skill
// selection on 5. Plays with the keys.
class AdviceBot final : public Bot {
 public:
  std::optional<PlayerInput> next_input(const Machine& m) override;
};

}  // namespace zorvane::sim
