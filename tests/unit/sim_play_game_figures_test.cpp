#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <vector>

#include "machine_fixture.h"
#include "sim/play/game_watch.h"

namespace zorvane::sim {
namespace {

// Counts what reaches the books behind the watch.
class CountingBooks : public GameEvents {
 public:
  void game_started(float, HoldUse) override { ++events; }
  void streak_started(StreakKind) override { ++events; }
  void prize_announced(const Prize&) override { ++events; }
  void payout_step(float) override { ++events; }
  void repeat_offered(RepeatFeature) override { ++events; }
  void repeat_decided(RepeatFeature, bool) override { ++events; }
  int events = 0;
};

class FigureWatch final : public GameWatch {
 public:
  std::array<int64_t, kFigureMoments> now_figures() const {
    return figures_.figures(machine().timers.now());
  }
};

// One step of a game as the machine tells it.
using Step = std::function<void(GameEvents&)>;

Step prize(PrizeSource source, float value) {
  return [=](GameEvents& e) { e.prize_announced({source, 0, value}); };
}
Step paid(int steps) {
  return [=](GameEvents& e) {
    for (int i = 0; i < steps; ++i) e.payout_step(0.10F);
  };
}
Step offered(RepeatFeature f) {
  return [=](GameEvents& e) { e.repeat_offered(f); };
}
Step decided(RepeatFeature f, bool taken) {
  return [=](GameEvents& e) { e.repeat_decided(f, taken); };
}
Step streak() {
  return [](GameEvents& e) { e.streak_started(StreakKind::red); };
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

class GameFiguresTest : public testing::MachineTest,
                        public ::testing::WithParamInterface<FigureCase> {};

TEST_P(GameFiguresTest, TakesEachMomentFromTheEventsOfTheGame) {
  const FigureCase& c = GetParam();
  CountingBooks books;
  FigureWatch watch;
  watch.watch(m, books);
  watch.game_started(0.25F, {});
  for (const Step& step : c.steps) step(watch);
  advance(1234);
  const std::array<int64_t, kFigureMoments> f = watch.now_figures();
  EXPECT_EQ(f[static_cast<std::size_t>(Moment::biggest_payout)], c.payout_pence);
  EXPECT_EQ(f[static_cast<std::size_t>(Moment::longest_streak)], c.streak_spins);
  EXPECT_EQ(f[static_cast<std::size_t>(Moment::longest_repeat_chain)], c.chain);
  EXPECT_EQ(f[static_cast<std::size_t>(Moment::longest_wait)], 1234);
}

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

// The watch stands in front of the books: every event still reaches them.
using GameWatchTest = testing::MachineTest;

TEST_F(GameWatchTest, HandsEveryEventOnToTheBooks) {
  CountingBooks books;
  FigureWatch watch;
  watch.watch(m, books);
  watch.game_started(0.25F, {});
  streak()(watch);
  prize(PrizeSource::streak, 1)(watch);
  paid(3)(watch);
  offered(RepeatFeature::streak)(watch);
  decided(RepeatFeature::streak, false)(watch);
  EXPECT_EQ(books.events, 8);
}

}  // namespace
}  // namespace zorvane::sim
