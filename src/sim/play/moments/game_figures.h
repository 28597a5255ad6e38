#pragma once

#include <array>
#include <cstdint>

#include "core/game_events.h"
#include "sim/play/moments/kept_moments.h"
#include "sim/play/play_listener.h"

namespace zorvane::sim {

// What one paid game shows of each moment, from the events of its play:
// its biggest single payout (the steps of one announcement, or of one
// jackpot repeat, paid into the bank), its longest streak in streak spins,
// its longest chain of repeat chances, and the wait from its start. The
// listeners that look for moments hand it the events that matter.
class GameFigures {
 public:
  // A paid game started at `now`: the one before it is over, and its
  // figures stay readable (ended) until the next begins.
  void game_started(int64_t now);
  // A free spin, a prize or a repeat taken ends the payout before it.
  void free_spin_started() { payout_ended(); }
  void streak_started();
  void prize_announced(const Prize& prize);
  void payout_step(float amount);
  // A payout step already in whole pence.
  void paid(int64_t pence) { payout_pence_ += pence; }
  void repeat_offered() { ++chain_; }
  // A jackpot taken again pays anew.
  void repeat_decided(bool taken);

  // Paid games started so far, the one in play included.
  int64_t games() const { return games_; }
  // The figures of the game before the one in play, as it ended.
  const std::array<int64_t, kFigureMoments>& ended() const { return ended_; }
  // The game's figures, in the order of the moments, had the next paid
  // game started at `now`.
  std::array<int64_t, kFigureMoments> figures(int64_t now) const;

 private:
  void payout_ended();

  int64_t games_ = 0;
  std::array<int64_t, kFigureMoments> ended_{};
  int64_t started_ms_ = 0;
  int64_t payout_pence_ = 0;
  int64_t biggest_payout_ = 0;
  int64_t streak_spins_ = 0;
  int64_t longest_streak_ = 0;
  int64_t chain_ = 0;
  int64_t longest_chain_ = 0;
};

// A listener that keeps each paid game's figures from the events that make
// them; the moment finder and the moment confirmer each weigh them their own
// way as a paid game starts, so `game_started` is theirs.
class GameFiguresListener : public PlayListener {
 public:
  void free_spin_started(HoldUse /*holds*/) override { figures_.free_spin_started(); }
  void streak_started(StreakKind /*kind*/) override { figures_.streak_started(); }
  void prize_announced(const Prize& prize) override { figures_.prize_announced(prize); }
  void payout_step(float amount) override { figures_.payout_step(amount); }
  void repeat_offered(RepeatFeature /*feature*/) override { figures_.repeat_offered(); }
  void repeat_decided(RepeatFeature /*feature*/, bool taken) override {
    figures_.repeat_decided(taken);
  }

 protected:
  GameFigures figures_;
};

}  // namespace zorvane::sim
