/*
 * Drives a BooksKeeper directly with the machine's game events and checks what it writes into a
 * PlayTally: pence staked and paid, batch percentages, streak and repeat totals, free spins,
 * nudges, holds, transfers and the chart path. Each test calls the event methods in the order the
 * machine announces them, then reads the tally.
 */
#include <gtest/gtest.h>

#include "core/game_events.h"
#include "machine/player_input.h"
#include "sim/play/books/books_keeper.h"

namespace zorvane::sim {
namespace {

class BooksKeeperTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so outputs and random exist before the machine, and
  // the machine and tally before the keeper that holds both.
  BooksKeeperTest() : m(outputs, random), keeper(m, tally, plan()) {}

  static UnitPlan plan() {
    UnitPlan p;
    p.games = 10;
    p.batch_games = 2;
    p.path_stride = 5;
    return p;
  }

  // A stake of 0.25 counts as 25p, so three games stake 75p.
  void game() { keeper.game_started(0.25F, {}); }
  void prize(PrizeSource source, int rung, float value) {
    keeper.prize_announced({source, rung, value});
  }

  Outputs outputs;
  QueuedRandom random;
  Machine m;
  PlayTally tally;
  BooksKeeper keeper;
};

TEST_F(BooksKeeperTest, PaidPenceAndHitsComeFromThePayoutSteps) {
  game();
  for (int i = 0; i < 24; ++i) keeper.payout_step(0.10F);
  game();
  game();
  keeper.payout_step(0.10F);
  // Paid is 24 steps plus one of 10p each, 250p; only the first and third games paid, so two hits.
  keeper.at_end(m);
  EXPECT_EQ(tally.games, 3);
  EXPECT_EQ(tally.staked_pence, 75);
  EXPECT_EQ(tally.paid_pence, 250);
  EXPECT_EQ(tally.hits, 2);
  // One full batch of two games: 240p paid for 50p staked.
  ASSERT_EQ(tally.batch_percents.size(), 1U);
  EXPECT_DOUBLE_EQ(tally.batch_percents.front(), 480.0);
}

TEST_F(BooksKeeperTest, AStreakTotalsItsPrizesWhenItsRepeatIsDeclined) {
  keeper.streak_started(StreakKind::blue);
  prize(PrizeSource::streak, 2, 1.6F);
  prize(PrizeSource::streak, 1, 1.0F);
  // A taken repeat keeps the streak open, so nothing is totalled yet; the decline below totals 1.6
  // + 1.0 + 2.0 as 460p.
  keeper.repeat_decided(RepeatFeature::streak, true);
  EXPECT_EQ(tally.streaks[1].total_pence, 0);
  prize(PrizeSource::streak, 3, 2.0F);
  keeper.repeat_decided(RepeatFeature::streak, false);

  EXPECT_EQ(tally.streaks[1].streaks, 1);
  EXPECT_EQ(tally.streaks[1].spins, 3);
  EXPECT_EQ(tally.streaks[1].total_pence, 460);
  EXPECT_EQ(tally.streak_repeats.yes, 1);
  EXPECT_EQ(tally.streak_repeats.no, 1);
  EXPECT_EQ(tally.streak_prizes[0] + tally.streak_prizes[1] + tally.streak_prizes[2], 3);
  EXPECT_EQ(tally.line_wins[1], 0);
}

TEST_F(BooksKeeperTest, FreeSpinsAndNudgesWinOnlyWithTheirOwnSpin) {
  keeper.free_spin_started({true, 1});
  prize(PrizeSource::line, 3, 2.0F);
  keeper.nudges_awarded(NudgeKind::random, 3);
  keeper.streak_started(StreakKind::red);
  EXPECT_EQ(tally.like_it_spins, 1);
  EXPECT_EQ(tally.like_it_wins, 1);
  EXPECT_EQ(tally.holds_offered, 1);
  EXPECT_EQ(tally.holds_taken, 0);
  EXPECT_EQ(tally.nudges[1].awards, 1);
  EXPECT_EQ(tally.nudges[1].nudges, 3);
  EXPECT_EQ(tally.nudges[1].wins, 1);

  // A free spin or nudges that came to nothing win nothing with the next
  // game's prize.
  keeper.free_spin_started({});
  keeper.nudges_awarded(NudgeKind::plain, 2);
  // Holds offered and taken accumulate over both calls; the prize below falls in a new game, so it
  // counts for neither the earlier free spin nor the plain nudges.
  keeper.game_started(0.25F, {true, 2});
  prize(PrizeSource::line, 1, 1.0F);
  EXPECT_EQ(tally.like_it_wins, 1);
  EXPECT_EQ(tally.nudges[0].wins, 0);
  EXPECT_EQ(tally.holds_offered, 2);
  EXPECT_EQ(tally.holds_taken, 1);
}

TEST_F(BooksKeeperTest, ATransferIsCountedOnceWhateverItsSteps) {
  for (int step = 1; step <= 4; ++step) keeper.transfer_step(step, 0.25F);
  // Steps 1 to 4 make one transfer; a step 1 again starts a second.
  keeper.transfer_step(1, 0.25F);
  EXPECT_EQ(tally.transfers, 2);
}

TEST_F(BooksKeeperTest, TheChartStartsWithTheBooksBeforeTheFirstStake) {
  m.state.drift = 3;
  m.state.actual_percent = 81;
  // The start click takes the chart's first point from drift 3 and 81 percent; the values set
  // after it must not reach that point.
  keeper.before_input(m, PlayerInput{ClickInput{Control::start}});
  m.state.drift = 3.16F;
  m.state.actual_percent = 82;
  game();
  ASSERT_EQ(tally.path.size(), 1U);
  EXPECT_EQ(tally.path.front().games, 0);
  EXPECT_DOUBLE_EQ(tally.path.front().drift, 3.0);
  EXPECT_DOUBLE_EQ(tally.path.front().actual_percent, 81.0);
}

}  // namespace
}  // namespace zorvane::sim
