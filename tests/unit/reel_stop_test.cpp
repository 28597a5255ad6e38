/*
 * Checks what happens when a reel stops: positions that would complete a line the machine
 * withholds are redrawn, wins are paid, streak lamps are lit, and the end of the spin offers holds
 * or nudges and turns start back on. Tests set positions with place and held flags with hold, then
 * queue the draws. A stop keeps taking draws until one may stand, so a zero pending count after
 * the call shows exactly which of them were rejected. Throughout, held 0 is a free reel and -1 a
 * held one.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "machine/player_input.h"
#include "reels/reel_stop.h"

namespace zorvane {
namespace {

using testing::GameTest;

class ReelStopTest : public GameTest {
 protected:
  // Sets all three held flags together so that no flag from an earlier case carries over.
  void hold(int16_t h1, int16_t h2, int16_t h3) {
    m.state.held1 = h1;
    m.state.held2 = h2;
    m.state.held3 = h3;
  }
};

// Reels 2 and 3 hold melons. Reel 1 rejects 6 and 13, which would both complete the melon line,
// and stands on 1. The trailing 2, 2 are the end-of-spin draws.
TEST_F(ReelStopTest, ReelOneNeverCompletesTwoHeldMatchingReels) {
  place(1, 6, 13);  // melon, melon
  hold(0, -1, -1);
  draws({6, 13, 1, 2, 2});
  stop_reel1(m);
  EXPECT_EQ(m.state.reel_pos1, 1);
  EXPECT_EQ(random.pending(), 0U);
}

// With pair_holds 1, the cherry at 5 is rejected and reel 3 stands on 2. With pair_holds 3, the
// same cherry stands, pays 2 and starts the cash_win timer.
TEST_F(ReelStopTest, NoThreeOfAKindUnlessLetEmSpinWasGiven) {
  place(5, 16, 1);  // cherry, cherry
  hold(-1, -1, 0);
  m.state.pair_holds = 1;
  // Two cherries after a first pair hold offer holds: no nudge draw follows.
  draws({5, 16, 2, 2});
  stop_reel3(m);
  EXPECT_EQ(m.state.reel_pos3, 2);
  EXPECT_EQ(random.pending(), 0U);

  place(5, 16, 1);
  hold(-1, -1, 0);
  m.state.pair_holds = 3;
  draws({5});
  stop_reel3(m);
  EXPECT_EQ(m.state.reel_pos3, 5);
  EXPECT_FLOAT_EQ(m.state.win_amount, 2);
  EXPECT_TRUE(running(TimerId::cash_win));
}

// Reels 1 and 3 are held on position 1, and reel 2 drawing 1 completes the line. It stands even
// though it was drawn onto two held matching reels, and pays the 25 jackpot.
TEST_F(ReelStopTest, HeldReelsCanMakeTheJackpot) {
  place(1, 5, 1);
  hold(-1, 0, -1);
  draws({1});
  stop_reel2(m);
  EXPECT_EQ(m.state.win_kind, QStringLiteral("jackpot"));
  EXPECT_FLOAT_EQ(m.state.win_amount, 25);
}

// Reels 1 and 2 sit on 9 and 15. With drift 14.99, reel 3 ends on 12 (bseven) with no lamp,
// whether it drew 9 or was held on 14. At drift 15 the drawn 9 stands, lights blue and makes the
// streak mixed.
TEST_F(ReelStopTest, StreakGuardBelowFifteenPounds) {
  struct Case {
    float drift;
    int16_t held3;
    int16_t expected_pos3;
    const char* lamp3;
  };
  for (const Case c : {Case{14.99F, 0, 12, ""}, Case{14.99F, -1, 12, ""}, Case{15, 0, 9, "blue"}}) {
    // The timer, win kind and drift are reset so that nothing a previous case set can satisfy this
    // case's expectations.
    m.timers.disable(TimerId::start_winstreak);
    m.state.win_kind.clear();
    m.state.drift = c.drift;
    place(9, 15, c.held3 != 0 ? 14 : 1);
    hold(0, 0, c.held3);
    // Only a free reel draws its position. The two end-of-spin draws are taken only when the line
    // pays nothing, which here is the case that lands on 12.
    if (c.held3 == 0) draws({9});
    if (c.expected_pos3 == 12) draws({2, 2});
    stop_reel3(m);
    EXPECT_EQ(m.state.reel_pos3, c.expected_pos3) << c.drift;
    EXPECT_EQ(m.state.streak_lamp3, QLatin1String(c.lamp3)) << c.drift;
    if (c.expected_pos3 == 12) {
      EXPECT_EQ(m.state.line_symbol3, QStringLiteral("bseven"));
      EXPECT_TRUE(shows(m, Control::reel3, Image::bsm));
    } else {
      EXPECT_EQ(m.state.streak_kind, QStringLiteral("mixed"));
    }
    EXPECT_EQ(random.pending(), 0U);
  }
}

// Three cherries on a spin with no holds: drift 10 rejects the 5 and stands on 6, while drift 15
// lets the 5 stand. pair_holds stays 3 for both halves.
TEST_F(ReelStopTest, PotGuardKeepsThreeOfAKindOffAnUnheldSpin) {
  m.state.drift = 10;
  m.state.pair_holds = 3;
  place(5, 16, 1);
  draws({5, 6, 2, 2});
  stop_reel3(m);
  EXPECT_EQ(m.state.reel_pos3, 6);

  m.state.drift = 15;
  place(5, 16, 1);
  draws({5});
  stop_reel3(m);
  EXPECT_EQ(m.state.reel_pos3, 5);
}

// ybar, rbar and gbar differ, yet is_like makes them a line. Even at drift 0 the draw of 11 stands
// and pays 2.4.
TEST_F(ReelStopTest, MixedLinesAreNotRejected) {
  m.state.drift = 0;
  place(4, 8, 1);  // ybar, rbar
  draws({11});
  stop_reel3(m);
  EXPECT_EQ(m.state.reel_pos3, 11);
  EXPECT_FLOAT_EQ(m.state.win_amount, 2.4F);
}

TEST_F(ReelStopTest, ARejectedDrawLeavesNoStreakLampBehind) {
  struct Case {
    const char* name;
    int reel;
    int16_t p1, p2, p3;
    int16_t h1, h2, h3;
    // The rejected draw shows an S; the redraw lands on a pound.
    std::vector<int> draws;
  };
  const std::vector<Case> cases{
      {"reel 3 would make three unearned rbars", 3, 8, 8, 1, 0, 0, 0, {8, 2}},
      {"reel 1 would complete two held rbars", 1, 1, 8, 8, 0, -1, -1, {8, 2}},
  };
  for (const Case& c : cases) {
    // Lamps, streak kind and the start_winstreak timer are cleared on each pass, so any lamp or
    // streak left by the rejected 8 would show up in the checks below.
    m.timers.disable(TimerId::start_winstreak);
    m.state.drift = 20;
    m.state.pair_holds = 0;
    m.state.streak_kind.clear();
    lamps("", "", "");
    place(c.p1, c.p2, c.p3);
    hold(c.h1, c.h2, c.h3);
    // No hold offer and no nudges after the spin.
    for (int d : c.draws) random.queue(d);
    draws({2, 2});
    stop_reel(m, c.reel);
    EXPECT_EQ(reel_pos(m, c.reel), 2) << c.name;
    EXPECT_TRUE(streak_lamp(m, c.reel).isEmpty()) << c.name;
    EXPECT_TRUE(m.state.streak_kind.isEmpty()) << c.name;
    EXPECT_FALSE(running(TimerId::start_winstreak)) << c.name;
    EXPECT_EQ(random.pending(), 0U) << c.name;
  }
}

TEST_F(ReelStopTest, WhenNoDrawMayStandReelThreeStopsOnALineThatPaysNothing) {
  // Two held blue sevens whose lamps are still lit and a poor pot force reel
  // 3 onto a third blue seven, draw after draw.
  m.state.drift = 1;
  place(3, 12, 5);
  lamps("blue", "red", "");
  hold(-1, -1, 0);
  // Exactly kMaxRedraws draws are queued. A zero pending count afterwards shows the stop uses
  // every one of them and then chooses a position itself instead of drawing again.
  for (int i = 0; i < kMaxRedraws; ++i) draws({1});
  // The hold offer and nudge draws of a spin that won nothing.
  draws({2, 2});
  stop_reel3(m);
  EXPECT_EQ(random.pending(), 0U);
  // The first strip position unlike the sevens and without an S: the bell.
  EXPECT_EQ(m.state.reel_pos3, 1);
  EXPECT_EQ(m.state.line_symbol3, QStringLiteral("bell"));
  EXPECT_TRUE(m.state.streak_lamp3.isEmpty());
  EXPECT_FLOAT_EQ(m.state.win_amount, 0);
  EXPECT_FALSE(running(TimerId::cash_win));
  EXPECT_TRUE(m.state.streak_kind.isEmpty());
}

// With 5 credits, draws of 2, 2 give no offer, while a 1 offers holds (hold_enabled -1) and takes
// no nudge draw. With 0.25 credits no draw is taken. At 0 credits start stays off and shows its
// dark picture.
TEST_F(ReelStopTest, EndOfSpinOffersHoldsOrNudges) {
  struct Case {
    float credits;
    std::vector<int> draws;
    int16_t hold_enabled;
    bool start_enabled;
  };
  const std::vector<Case> cases{
      {5, {2, 2}, 0, true},  // no offer, no nudges
      {5, {1}, -1, true},    // holds offered: no nudge draw
      {0.25F, {}, 0, true},  // too few credits for either
      {0, {}, 0, false},     // nothing left to play
  };
  for (const Case& c : cases) {
    m.state.credits = c.credits;
    // Start is turned off first, so each case shows whether end_of_spin itself turns it back on.
    set_enabled(m, Control::start, false);
    place(5, 6, 7);
    for (int d : c.draws) random.queue(d);
    end_of_spin(m);
    EXPECT_EQ(m.state.hold_enabled, c.hold_enabled) << c.credits;
    EXPECT_EQ(is_enabled(m, Control::start), c.start_enabled) << c.credits;
    EXPECT_EQ(random.pending(), 0U);
    if (!c.start_enabled) {
      EXPECT_TRUE(shows(m, Control::start, Image::startpicdark));
    }
  }
}

// Positions 10, 9 and 8 all carry blue lamps. The end of the spin releases the holds, darkens the
// hold lamp, lights the grid lamps sblue and makes the streak blue.
TEST_F(ReelStopTest, EndOfSpinReleasesHoldsAndLightsTheGrid) {
  place(10, 9, 8);
  hold(-1, -1, -1);
  m.state.hold_enabled = -1;
  show(m, Control::hold1, Image::holdpiclight);
  draws({2, 2});
  end_of_spin(m);
  EXPECT_EQ(m.state.held1, 0);
  EXPECT_TRUE(shows(m, Control::hold1, Image::holdpicdark));
  EXPECT_TRUE(shows(m, Control::grid1, Image::sblue));
  EXPECT_TRUE(shows(m, Control::grid5, Image::sblue));
  EXPECT_TRUE(shows(m, Control::grid9, Image::sblue));
  EXPECT_EQ(m.state.streak_kind, QStringLiteral("blue"));
}

// While cash_win runs after the mixed-bar win, start stays disabled. A click 10 ms later neither
// takes a stake (credits stay 19) nor starts reel 1.
TEST_F(ReelStopTest, AQuickSecondPressCannotStartDuringAWin) {
  // ybar, rbar, gbar: mixed bars pay on the third reel's stop.
  draws({4, 8, 11});
  click(m, Control::start);
  ASSERT_TRUE(run_until([&] { return running(TimerId::cash_win); }));
  EXPECT_FALSE(is_enabled(m, Control::start));
  advance(10);
  click(m, Control::start);
  EXPECT_FLOAT_EQ(m.state.credits, 19);
  EXPECT_FALSE(running(TimerId::reelspin1));
}

// match_reel2 shows the picture for line_symbol2 without moving reel_pos2, then hands on to reel
// 3's timer.
TEST_F(ReelStopTest, MatchShowsThePictureOfTheGivenSymbol) {
  m.state.reel_pos2 = 3;
  m.state.line_symbol2 = QStringLiteral("blue");
  m.state.dont_hold = QStringLiteral("true");
  match_reel2(m);
  EXPECT_TRUE(shows(m, Control::reel2, Image::scp));
  EXPECT_EQ(m.state.reel_pos2, 3);
  EXPECT_TRUE(running(TimerId::reelspin3));
}

}  // namespace
}  // namespace zorvane
