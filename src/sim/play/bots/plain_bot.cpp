/*
 * Answers each look with at most one click, checked in order: top up credits, stop a repeat
 * chance, nudge reel 1, start.
 */
#include "sim/play/bots/plain_bot.h"

#include "core/machine.h"
#include "sim/play/bots/player_habits.h"

namespace zorvane::sim {

std::optional<PlayerInput> PlainBot::next_input(const Machine& m) {
  if (std::optional<PlayerInput> coins = top_up(m, false)) return coins;
  if (repeat_chance_open(m)) return PlayerInput{ClickInput{Control::stopper}};
  if (nudging(m)) {
    // With hold1 dark during a nudge phase the bot waits rather than falling through to start.
    if (is_enabled(m, Control::hold1)) return PlayerInput{ClickInput{Control::hold1}};
    return std::nullopt;
  }
  if (start_would_play(m)) return PlayerInput{ClickInput{Control::start}};
  return std::nullopt;
}

}  // namespace zorvane::sim
