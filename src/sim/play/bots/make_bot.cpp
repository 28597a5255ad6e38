/*
 * Maps a strategy name from kStrategies to a new bot; any other name gives a null pointer.
 */
#include "sim/play/bots/advice_bot.h"
#include "sim/play/bots/bot.h"
#include "sim/play/bots/plain_bot.h"

namespace zorvane::sim {

std::unique_ptr<Bot> make_bot(std::string_view strategy) {
  if (strategy == "plain") return std::make_unique<PlainBot>();
  if (strategy == "advice") return std::make_unique<AdviceBot>();
  return nullptr;
}

}  // namespace zorvane::sim
