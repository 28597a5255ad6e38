/*
 * Each event first updates the paid game's figures, then goes to the base watch, which hands it on
 * to the books.
 */
#include "sim/play/game_watch.h"

#include <cmath>

#include "core/machine.h"

namespace zorvane::sim {

void GameWatch::game_started(float stake, HoldUse holds) {
  // game_over runs before the count and the figures are reset, so it sees the ended game's number
  // and figures.
  if (games_ > 0) game_over();
  ++games_;
  figures_.game_started(machine().timers.now());
  MomentWatch::game_started(stake, holds);
}

void GameWatch::free_spin_started(HoldUse holds) {
  figures_.payout_ended();
  MomentWatch::free_spin_started(holds);
}

void GameWatch::streak_started(StreakKind kind) {
  figures_.streak_started();
  MomentWatch::streak_started(kind);
}

void GameWatch::prize_announced(const Prize& prize) {
  figures_.payout_ended();
  if (prize.source == PrizeSource::streak) figures_.streak_spin();
  MomentWatch::prize_announced(prize);
}

void GameWatch::payout_step(float amount) {
  // Pounds to whole pence, rounded: 0.35f is slightly under 0.35, and rounding gives 35 where
  // truncation would give 34.
  figures_.payout_step(std::llround(static_cast<double>(amount) * 100));
  MomentWatch::payout_step(amount);
}

void GameWatch::repeat_offered(RepeatFeature feature) {
  figures_.repeat_offered();
  MomentWatch::repeat_offered(feature);
}

void GameWatch::repeat_decided(RepeatFeature feature, bool taken) {
  // A jackpot taken again pays anew.
  figures_.payout_ended();
  figures_.repeat_decided(taken);
  MomentWatch::repeat_decided(feature, taken);
}

}  // namespace zorvane::sim
