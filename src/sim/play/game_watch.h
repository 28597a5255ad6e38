#pragma once

#include <cstdint>

#include "sim/play/game_figures.h"
#include "sim/play/moment_watch.h"

namespace zorvane::sim {

// A moment watch that counts the paid games and takes each game's figures
// from its events.
class GameWatch : public MomentWatch {
 public:
  void game_started(float stake, HoldUse holds) override;
  void free_spin_started(HoldUse holds) override;
  void streak_started(StreakKind kind) override;
  void prize_announced(const Prize& prize) override;
  void payout_step(float amount) override;
  void repeat_offered(RepeatFeature feature) override;
  void repeat_decided(RepeatFeature feature, bool taken) override;

 protected:
  // Game `games_` is over: the next paid game is starting.
  virtual void game_over() {}

  // Paid games started on this machine while watched.
  int64_t games_ = 0;
  GameFigures figures_;
};

}  // namespace zorvane::sim
