#include <gtest/gtest.h>

#include "reels/reel_strip.h"
#include "sim/play/bots/nudge_planner.h"
#include "sim/play/soak/line_reckoning.h"

namespace zorvane::sim {
namespace {

ReelReading at(int position) {
  const StripPosition& p = kStrip[static_cast<std::size_t>(position - 1)];
  return {p.symbol, p.streak_lamp};
}

NudgeSituation situation(int p1, int p2, int p3, int nudges) {
  return {{p1, p2, p3}, {{at(p1), at(p2), at(p3)}}, nudges};
}

TEST(LineWorth, ReadsThePayTableAndTheStreakLamps) {
  struct Case {
    LineReading line;
    double worth;
  };
  const std::vector<Case> cases{
      {{{{"bell", ""}, {"bell", ""}, {"bell", ""}}}, 25},
      {{{{"rseven", ""}, {"bseven", ""}, {"rseven", ""}}}, 1.6},
      {{{{"rbar", ""}, {"gbar", ""}, {"ybar", ""}}}, 2.4},
      {{{{"rbar", ""}, {"rbar", ""}, {"rbar", ""}}}, 7},
      {{{{"rseven", ""}, {"rseven", ""}, {"cherry", ""}}}, 0},
      {{{{"blue", "blue"}, {"blue", "blue"}, {"blue", "blue"}}}, 12},
      // Lit lamps beat the cherries on the line, as the machine's do.
      {{{{"cherry", "red"}, {"cherry", "red"}, {"cherry", "red"}}}, 20},
      {{{{"pound", "blue"}, {"red", "red"}, {"rbar", "blue"}}}, 7},
      {{{{"pound", "blue"}, {"red", "red"}, {"rbar", ""}}}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(line_worth(c.line), c.worth)
        << c.line[0].symbol << " " << c.line[1].symbol << " " << c.line[2].symbol;
  }
}

TEST(CompletedPair, CopiesThePairOntoTheOddReelInTheMachinesOrder) {
  const LineReading line{{{"rbar", "blue"}, {"bell", ""}, {"gbar", ""}}};
  const LineReading done = completed_pair(line);
  EXPECT_EQ(done[1], line[0]);
  EXPECT_DOUBLE_EQ(line_worth(done), 2.4);
  const LineReading none{{{"bell", ""}, {"cherry", ""}, {"melon", ""}}};
  EXPECT_EQ(completed_pair(none), none);
}

TEST(NudgePlanner, FindsTheBestLineWithinTheNudges) {
  struct Case {
    NudgeSituation start;
    std::vector<int> reels;
    double worth;
  };
  const std::vector<Case> cases{
      // Cherry, cherry and the melon below a cherry: one nudge on reel 3.
      {situation(5, 16, 6, 2), {3}, 2},
      // Bells wait one symbol above reels 1 and 3 (positions 2 and 2), with
      // the bell already on reel 2's line.
      {situation(2, 1, 2, 2), {1, 3}, 25},
      // Pound, pound, bseven with one nudge: nothing to win, so the nudge
      // keeps the pounds paired for a possible DONT HOLD ANY, whose free
      // spin would make three pounds: a third of £1.
      {situation(2, 7, 12, 1), {3}, 1.0 / 3},
  };
  for (const Case& c : cases) {
    const NudgePlan plan = plan_nudges(c.start);
    EXPECT_EQ(plan.reels, c.reels)
        << c.start.positions[0] << "," << c.start.positions[1] << "," << c.start.positions[2];
    EXPECT_NEAR(plan.worth, c.worth, 1e-9);
  }
}

// The machine looks at the line after every nudge, so the plan must not pass
// through a smaller win on its way to a bigger one.
TEST(NudgePlanner, StopsAtTheFirstWinItReaches) {
  // Reels at 2, 2, 3: "pound", "pound", "bseven". One nudge on reel 3 gives
  // "pound" x3 (£1) and ends the phase; the bells above need reels 1 and 2
  // nudged once and reel 3 twice, and reel 3 may pass the pound only once
  // the other two have moved on.
  const NudgePlan plan = plan_nudges(situation(2, 2, 3, 4));
  for (std::size_t i = 0; i + 1 < plan.reels.size(); ++i) {
    NudgeSituation s = situation(2, 2, 3, 4);
    for (std::size_t k = 0; k <= i; ++k) {
      int& p = s.positions[static_cast<std::size_t>(plan.reels[k] - 1)];
      p = p == 1 ? 16 : p - 1;
    }
    const LineReading line{{at(s.positions[0]), at(s.positions[1]), at(s.positions[2])}};
    EXPECT_EQ(line_worth(line), 0) << "the plan passes a win after nudge " << i + 1;
  }
  EXPECT_EQ(plan.worth, 25);
  EXPECT_EQ(plan.reels.size(), 4U);
}

}  // namespace
}  // namespace zorvane::sim
