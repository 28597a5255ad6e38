#pragma once

#include <array>
#include <cstdint>

#include "sim/play/kept_moments.h"

namespace zorvane::sim {

// What one paid game shows of each moment, from the events of its play:
// its biggest single payout (the steps of one announcement, or of one
// jackpot repeat, paid into the bank), its longest streak in streak spins,
// its longest chain of repeat chances, and the wait from its start.
class GameFigures {
 public:
  void game_started(int64_t now);
  // A free spin, a prize or a repeat taken ends the payout before it.
  void payout_ended();
  void payout_step(int64_t pence) { payout_pence_ += pence; }
  void streak_started();
  void streak_spin() { ++streak_spins_; }
  void repeat_offered() { ++chain_; }
  void repeat_decided(bool taken);

  // The game's figures, in the order of the moments, had the next paid
  // game started at `now`.
  std::array<int64_t, kFigureMoments> figures(int64_t now) const;

 private:
  int64_t started_ms_ = 0;
  int64_t payout_pence_ = 0;
  int64_t biggest_payout_ = 0;
  int64_t streak_spins_ = 0;
  int64_t longest_streak_ = 0;
  int64_t chain_ = 0;
  int64_t longest_chain_ = 0;
};

}  // namespace zorvane::sim
