/*
 * Tracks one paid game's figures from its events and, as each new game starts, stores the finished
 * game's figures and keeps counting games.
 */
#include "sim/play/moments/game_figures.h"

#include <algorithm>
#include <cmath>

namespace zorvane::sim {

void GameFigures::game_started(int64_t now) {
  const int64_t games = games_ + 1;
  // The figures are read before the reset below clears them, and the game count is carried across
  // the reset.
  const std::array<int64_t, kFigureMoments> ended = figures(now);
  *this = GameFigures{};
  games_ = games;
  ended_ = ended;
  started_ms_ = now;
}

void GameFigures::prize_announced(const Prize& prize) {
  payout_ended();
  // A streak prize stands for one streak spin.
  if (prize.source == PrizeSource::streak) ++streak_spins_;
}

void GameFigures::payout_step(float amount) {
  // Pounds to whole pence, rounded to nearest, so float error cannot drop a penny.
  payout_pence_ += std::llround(static_cast<double>(amount) * 100);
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
  // Closing the payout first means a taken repeat's steps are weighed apart from the win before
  // it.
  payout_ended();
  if (taken) return;
  longest_chain_ = std::max(longest_chain_, chain_);
  chain_ = 0;
}

std::array<int64_t, kFigureMoments> GameFigures::figures(int64_t now) const {
  std::array<int64_t, kFigureMoments> f{};
  f[static_cast<std::size_t>(Moment::biggest_payout)] = std::max(biggest_payout_, payout_pence_);
  f[static_cast<std::size_t>(Moment::longest_streak)] = std::max(longest_streak_, streak_spins_);
  f[static_cast<std::size_t>(Moment::longest_repeat_chain)] = std::max(longest_chain_, chain_);
  f[static_cast<std::size_t>(Moment::longest_wait)] = now - started_ms_;
  return f;
}

}  // namespace zorvane::sim
