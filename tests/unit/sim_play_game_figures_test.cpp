/*
 * Feeds GameFigures the events of single games through small Step functions and checks the figures
 * it derives for the kept moments: biggest payout, longest streak, longest repeat chain and
 * longest wait. Figures are read at a given clock time after game_started, so the wait is that
 * time minus the game's start, and a new game_started clears the previous game's figures.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <vector>

#include "sim/play/moments/game_figures.h"

namespace zorvane::sim {
namespace {

// One step of a game as the machine tells it.
using Step = std::function<void(GameFigures&)>;

Step prize(PrizeSource source, float value) {
  return [=](GameFigures& f) { f.prize_announced({source, 0, value}); };
}
// Each step pays 10p, so paid(20) is a 200p payout.
Step paid(int steps) {
  return [=](GameFigures& f) {
    for (int i = 0; i < steps; ++i) f.payout_step(0.10F);
  };
}
// The feature argument is unused; GameFigures' repeat methods take none.
Step offered(RepeatFeature /*feature*/) {
  return [](GameFigures& f) { f.repeat_offered(); };
}
Step decided(RepeatFeature /*feature*/, bool taken) {
  return [=](GameFigures& f) { f.repeat_decided(taken); };
}
Step streak() {
  return [](GameFigures& f) { f.streak_started(); };
}

struct FigureCase {
  const char* name;
  std::vector<Step> steps;
  int64_t payout_pence;
  int64_t streak_spins;
  int64_t chain;
};

void PrintTo(const FigureCase& c, std::ostream* os) {
  *os << c.name;
}

class GameFiguresTest : public ::testing::TestWithParam<FigureCase> {};

TEST_P(GameFiguresTest, TakesEachMomentFromTheEventsOfTheGame) {
  const FigureCase& c = GetParam();
  GameFigures figures;
  // Started at 5000 and read at 6234 below, so every case expects a wait of 1234.
  figures.game_started(5000);
  for (const Step& step : c.steps) step(figures);
  const std::array<int64_t, kFigureMoments> f = figures.figures(6234);
  EXPECT_EQ(f[static_cast<std::size_t>(Moment::biggest_payout)], c.payout_pence);
  EXPECT_EQ(f[static_cast<std::size_t>(Moment::longest_streak)], c.streak_spins);
  EXPECT_EQ(f[static_cast<std::size_t>(Moment::longest_repeat_chain)], c.chain);
  EXPECT_EQ(f[static_cast<std::size_t>(Moment::longest_wait)], 1234);
}

// Worked cases: a line win paid in 20 steps is 200p. The jackpot pays 250 steps three times, so
// the biggest payout is 2500, not the 7500 sum, and three offers make a chain of 3. The three-spin
// streak pays 100p, 400p and 200p, giving 400, streak 3 and chain 3. Of two streaks of 2 and 1
// spins, the longest is 2 and the chain 2, with every payout 100p.
INSTANTIATE_TEST_SUITE_P(
    Games, GameFiguresTest,
    ::testing::Values(
        FigureCase{"a losing game", {}, 0, 0, 0},
        FigureCase{"a line win", {prize(PrizeSource::line, 2), paid(20)}, 200, 0, 0},
        // Each jackpot taken again is a payout of its own, not one long one.
        FigureCase{
            "a jackpot taken again twice",
            {prize(PrizeSource::line, 25), paid(250), offered(RepeatFeature::jackpot),
             decided(RepeatFeature::jackpot, true), paid(250), offered(RepeatFeature::jackpot),
             decided(RepeatFeature::jackpot, true), paid(250), offered(RepeatFeature::jackpot),
             decided(RepeatFeature::jackpot, false)},
            2500,
            0,
            3},
        // A streak taken again on its repeat chance goes on as one streak.
        FigureCase{"a streak of three spins",
                   {streak(), prize(PrizeSource::streak, 1), paid(10),
                    offered(RepeatFeature::streak), decided(RepeatFeature::streak, true),
                    prize(PrizeSource::streak, 4), paid(40), offered(RepeatFeature::streak),
                    decided(RepeatFeature::streak, true), prize(PrizeSource::streak, 2), paid(20),
                    offered(RepeatFeature::streak), decided(RepeatFeature::streak, false)},
                   400,
                   3,
                   3},
        FigureCase{
            "two streaks, the longer first",
            {streak(), prize(PrizeSource::streak, 1), paid(10), offered(RepeatFeature::streak),
             decided(RepeatFeature::streak, true), prize(PrizeSource::streak, 1), paid(10),
             offered(RepeatFeature::streak), decided(RepeatFeature::streak, false), streak(),
             prize(PrizeSource::streak, 1), paid(10), offered(RepeatFeature::streak),
             decided(RepeatFeature::streak, false)},
            100,
            2,
            2}));

// The next paid game counts on and starts its figures afresh.
TEST(GameFiguresCount, ANewGameCountsOnAndStartsAfresh) {
  GameFigures figures;
  EXPECT_EQ(figures.games(), 0);
  figures.game_started(1000);
  figures.prize_announced({PrizeSource::line, 0, 2});
  for (int i = 0; i < 20; ++i) figures.payout_step(0.10F);
  // This start at 3000 drops the first game's 200p payout, so the biggest payout is 0 and the wait
  // read at 3500 is 500, while games() counts both starts.
  figures.game_started(3000);
  EXPECT_EQ(figures.games(), 2);
  const std::array<int64_t, kFigureMoments> f = figures.figures(3500);
  EXPECT_EQ(f[static_cast<std::size_t>(Moment::biggest_payout)], 0);
  EXPECT_EQ(f[static_cast<std::size_t>(Moment::longest_wait)], 500);
}

}  // namespace
}  // namespace zorvane::sim
