#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "features/hold_press.h"
#include "game_fixture.h"
#include "machine/player_input.h"
#include "sim/play/books/books_keeper.h"
#include "sim/play/play_session.h"

namespace zorvane::sim {
namespace {

using zorvane::testing::GameTest;

// Money paid to one part of the breakdown.
struct Part {
  LineWay way;
  PrizeSource source;
  int64_t pence;
};

class PayoutWayTest;

struct WayCase {
  const char* name;
  // Plays the machine from the fixture's books to the end of the payouts
  // under test.
  void (*play)(PayoutWayTest&);
  std::vector<Part> paid;
};

void PrintTo(const WayCase& c, std::ostream* os) {
  *os << c.name;
}

// A machine with the books keeper listening, as in a run.
class PayoutWayTest : public GameTest, public ::testing::WithParamInterface<WayCase> {
 public:
  PayoutWayTest() : keeper(m, tally, plan()) { m.events = &keeper; }

  // For the cases' plays.
  using GameTest::draws;
  using GameTest::m;
  using GameTest::place;
  using GameTest::random;
  using GameTest::run_until;
  using GameTest::running;

  static UnitPlan plan() {
    UnitPlan p;
    p.games = 100;
    p.batch_games = 100;
    p.path_stride = 100;
    return p;
  }

  // Runs until the payout under way, or the next one to begin, has paid its
  // last step.
  void pay_out() {
    ASSERT_TRUE(run_until([&] { return running(TimerId::newbonuswin); }));
    run_until_off(TimerId::newbonuswin);
  }

  void press(Control c) { click(m, c); }
  void hold(int reel) {
    m.state.hold_enabled = -1;
    (reel == 1 ? m.state.held1 : reel == 2 ? m.state.held2 : m.state.held3) = -1;
  }

  PlayTally tally;
  BooksKeeper keeper;
};

// A paid spin that wins nothing (no holds offered on a draw of 2), then two
// plain nudges on a small drift, the first spent on reel 3.
void lose_then_nudge_reel3(PayoutWayTest& t, std::initializer_list<int> spin) {
  t.m.state.drift = 3;
  t.draws(spin);
  t.draws({2, 1, 2});
  t.press(Control::start);
  ASSERT_TRUE(t.run_until([&] { return t.running(TimerId::nudgetimer); }));
  t.press(Control::hold3);
}

const std::vector<WayCase> kWayCases{
    // ybar, rbar, gbar: mixed bars, £2.40 paid as £3.
    {"normal spin",
     [](PayoutWayTest& t) {
       t.draws({4, 8, 11});
       t.press(Control::start);
       t.pay_out();
     },
     {{LineWay::normal, PrizeSource::line, 300}}},
    // Two held cherries and a third drawn.
    {"held reels",
     [](PayoutWayTest& t) {
       t.place(5, 16, 1);
       t.m.state.pair_holds = 3;
       t.hold(1);
       t.hold(2);
       t.draws({5});
       t.press(Control::start);
       t.pay_out();
     },
     {{LineWay::held, PrizeSource::line, 200}}},
    // Cherry, cherry, melon; the cherry above the melon comes down.
    {"nudge",
     [](PayoutWayTest& t) {
       lose_then_nudge_reel3(t, {5, 16, 6});
       t.pay_out();
     },
     {{LineWay::nudge, PrizeSource::line, 200}}},
    // Two red lamps hold reel 3 on the seven; two nudges bring the blue S
    // into view: a mixed streak, whose first spin draws the melons.
    {"streak lit by a nudge",
     [](PayoutWayTest& t) {
       lose_then_nudge_reel3(t, {15, 15, 3});
       t.draws({5});
       t.press(Control::hold3);
       t.pay_out();
     },
     {{LineWay::nudge, PrizeSource::streak, 300}}},
    // The pair of cherries completed by the free spin.
    {"DONT HOLD ANY",
     [](PayoutWayTest& t) {
       t.place(5, 16, 6);
       t.m.state.actual_percent = 80;
       t.draws({1});
       decide_holds_after_nudges(t.m);
       t.press(Control::start);
       t.pay_out();
     },
     {{LineWay::dont_hold_any, PrizeSource::line, 200}}},
    // The third pair of melons held.
    {"LET 'EM SPIN",
     [](PayoutWayTest& t) {
       t.place(6, 13, 1);
       t.m.state.pair_holds = 2;
       t.m.state.hold_enabled = -1;
       t.press(Control::hold1);
       t.press(Control::hold2);
       t.press(Control::start);
       t.pay_out();
     },
     {{LineWay::let_em_spin, PrizeSource::line, 300}}},
    // Bells held on reels 1 and 3, the third drawn; a low percentage lands
    // the repeat on YES, and the second £25 is the repeat's.
    {"jackpot repeat",
     [](PayoutWayTest& t) {
       t.m.state.money_out = 10;
       t.place(1, 5, 1);
       t.hold(1);
       t.hold(3);
       t.draws({1});
       t.press(Control::start);
       t.pay_out();
       ASSERT_TRUE(t.run_until([&] { return t.running(TimerId::yes_no); }));
       t.press(Control::stopper);
       t.pay_out();
     },
     {{LineWay::held, PrizeSource::line, 2500},
      {LineWay::jackpot_repeat, PrizeSource::line, 2500}}},
};

TEST_P(PayoutWayTest, EachPayoutGoesToTheWayItsLineCameAbout) {
  const WayCase& c = GetParam();
  c.play(*this);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(random.pending(), 0U);
  std::array<std::array<int64_t, 2>, kLineWays.size()> expected{};
  for (const Part& p : c.paid) {
    expected[static_cast<std::size_t>(p.way)][static_cast<std::size_t>(p.source)] += p.pence;
  }
  int64_t parts = 0;
  for (std::size_t way = 0; way < kLineWays.size(); ++way) {
    for (std::size_t source = 0; source < 2; ++source) {
      EXPECT_EQ(tally.ways[way].paid_pence[source], expected[way][source])
          << kLineWays[way].label << (source == 0 ? " line" : " streak");
      parts += tally.ways[way].paid_pence[source];
    }
  }
  EXPECT_EQ(parts, tally.paid_pence);
}

INSTANTIATE_TEST_SUITE_P(Ways, PayoutWayTest, ::testing::ValuesIn(kWayCases));

// Whole runs of both players: the parts add up to the money paid, penny for
// penny and batch for batch, and each player's ways show up where its play
// leads.
class PayoutWayRunTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PayoutWayRunTest, ThePartsAddUpToThePayout) {
  PlaySetup setup;
  setup.strategy = GetParam();
  const PlayTally t = play_unit(plan_units(4000, 11, 4000).front(), setup);
  ASSERT_GT(t.paid_pence, 0);
  int64_t parts = 0;
  std::vector<double> batches(t.batch_percents.size(), 0.0);
  for (const WayTally& w : t.ways) {
    for (std::size_t source = 0; source < 2; ++source) {
      parts += w.paid_pence[source];
      ASSERT_EQ(w.batch_percents[source].size(), batches.size());
      for (std::size_t b = 0; b < batches.size(); ++b) batches[b] += w.batch_percents[source][b];
    }
  }
  EXPECT_EQ(parts, t.paid_pence);
  for (std::size_t b = 0; b < batches.size(); ++b) {
    EXPECT_NEAR(batches[b], t.batch_percents[b], 1e-9) << "batch " << b;
  }

  const auto paid = [&t](LineWay way, PrizeSource source) {
    return t.ways[static_cast<std::size_t>(way)].paid_pence[static_cast<std::size_t>(source)];
  };
  EXPECT_GT(paid(LineWay::normal, PrizeSource::line), 0);
  EXPECT_GT(paid(LineWay::nudge, PrizeSource::line), 0);
  EXPECT_GT(paid(LineWay::nudge, PrizeSource::streak), 0);
  EXPECT_GT(paid(LineWay::dont_hold_any, PrizeSource::line), 0);
  // Only a player who holds meets held reels and LET 'EM SPIN.
  const bool holds = std::string(GetParam()) == "advice";
  EXPECT_EQ(paid(LineWay::held, PrizeSource::line) > 0, holds);
  EXPECT_EQ(paid(LineWay::let_em_spin, PrizeSource::line) > 0, holds);
}

INSTANTIATE_TEST_SUITE_P(Players, PayoutWayRunTest, ::testing::Values("plain", "advice"));

}  // namespace
}  // namespace zorvane::sim
