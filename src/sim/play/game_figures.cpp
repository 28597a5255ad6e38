/*
 * Tracks one paid game's running figures: each payout, streak and repeat chain is folded into its
 * best when it ends, and figures() also counts the one still running.
 */
#include "sim/play/game_figures.h"

#include <algorithm>

namespace zorvane::sim {

void GameFigures::game_started(int64_t now) {
  *this = GameFigures{};
  started_ms_ = now;
}

void GameFigures::payout_ended() {
  biggest_payout_ = std::max(biggest_payout_, payout_pence_);
  payout_pence_ = 0;
}

void GameFigures::streak_started() {
  longest_streak_ = std::max(longest_streak_, streak_spins_);
  streak_spins_ = 0;
}

void GameFigures::repeat_decided(bool taken) {
  // A repeat taken lengthens the chain; only a declined one ends it.
  if (taken) return;
  longest_chain_ = std::max(longest_chain_, chain_);
  chain_ = 0;
}

std::array<int64_t, kFigureMoments> GameFigures::figures(int64_t now) const {
  std::array<int64_t, kFigureMoments> f{};
  f[static_cast<std::size_t>(Moment::biggest_payout)] = std::max(biggest_payout_, payout_pence_);
  f[static_cast<std::size_t>(Moment::longest_streak)] = std::max(longest_streak_, streak_spins_);
  f[static_cast<std::size_t>(Moment::longest_repeat_chain)] = std::max(longest_chain_, chain_);
  // The wait, in milliseconds, from the game's start to `now`.
  f[static_cast<std::size_t>(Moment::longest_wait)] = now - started_ms_;
  return f;
}

}  // namespace zorvane::sim
