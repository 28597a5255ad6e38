/*
 * Tests the start press when a like-it spin is due, which is flagged by the strings "true" and
 * "false" in like_it_due and dont_hold. Each test places the reels, clicks start and steps the
 * virtual clock, then checks credits, timers, sounds and reel pictures. The like-it message timer
 * runs first, and the reels only start 1200 ms after the click, so most tests advance to that
 * point before looking at the spin. Afterwards like_it_due must read "false", unless the start was
 * refused.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "machine/player_input.h"
#include "reels/game_start.h"

namespace zorvane {
namespace {

using testing::GameTest;

class LikeItSpinTest : public GameTest {
 protected:
  // Marks a like-it spin as due; the tests pass "true" for dont_hold when the offer to release the
  // holds applies and "false" when it does not.
  void due(const char* dont_hold) {
    m.state.like_it_due = QStringLiteral("true");
    m.state.dont_hold = QLatin1String(dont_hold);
  }
};

TEST_F(LikeItSpinTest, TheStartIsFreeAndPausesForTheMessage) {
  due("false");
  place(6, 13, 1);
  // Two reels held (-1) and holds enabled beforehand, so the check below shows that the free start
  // turns holds off.
  m.state.held1 = -1;
  m.state.held2 = -1;
  m.state.hold_enabled = -1;
  const MachineState before = m.state;
  click(m, Control::start);
  EXPECT_FLOAT_EQ(m.state.credits, before.credits);
  EXPECT_FLOAT_EQ(m.state.money_in, before.money_in);
  EXPECT_EQ(m.state.hold_enabled, 0);
  EXPECT_EQ(out.sounds, QStringList{QStringLiteral("like-it.wav")});
  EXPECT_TRUE(running(TimerId::ilikeit));
  // One millisecond short of the 1200 ms pause, the third reel must still be still; the next
  // millisecond starts it and ends start_spin_in.
  advance(1199);
  EXPECT_FALSE(running(TimerId::reelspin3));
  advance(1);
  EXPECT_FALSE(running(TimerId::start_spin_in));
  EXPECT_TRUE(running(TimerId::reelspin3));
  // As the spin starts, the odd reel's line symbol is already set to melon, matching the pair on
  // reels one and two.
  EXPECT_EQ(m.state.line_symbol3, QStringLiteral("melon"));
}

TEST_F(LikeItSpinTest, WithoutTheOfferOnlyTheOddReelTurns) {
  due("false");
  place(6, 13, 1);  // melon, melon, bell
  m.state.held1 = -1;
  m.state.held2 = -1;
  out.pictures.clear();
  click(m, Control::start);
  ASSERT_TRUE(run_until([&] { return running(TimerId::cash_win); }));
  EXPECT_TRUE(shows(m, Control::reel3, Image::sms));
  EXPECT_EQ(m.state.reel_pos3, 1);  // only the picture moves
  EXPECT_FLOAT_EQ(m.state.win_amount, 3);
  EXPECT_EQ(m.state.like_it_due, QStringLiteral("false"));
  // out.pictures was cleared before the click, so any picture sent to reel 1 would show the held
  // pair had moved.
  for (const auto& [control, image] : out.pictures) {
    EXPECT_NE(control, Control::reel1) << image_name(image);
  }
}

TEST_F(LikeItSpinTest, WithTheOfferAllHoldsGoAndAllReelsTurn) {
  due("true");
  place(8, 1, 11);  // rbar (blue lamp), bell, gbar
  m.state.held2 = -1;
  click(m, Control::start);
  advance(1200);
  // With the offer, the held second reel is released: held2 goes from -1 to 0 before the reels
  // turn.
  EXPECT_EQ(m.state.held2, 0);
  EXPECT_EQ(m.state.line_symbol2, QStringLiteral("rbar"));
  EXPECT_EQ(m.state.streak_lamp2, QStringLiteral("blue"));
  EXPECT_TRUE(running(TimerId::reelspin1));
  ASSERT_TRUE(run_until([&] { return running(TimerId::cash_win); }));
  EXPECT_TRUE(shows(m, Control::reel1, Image::psc));
  EXPECT_TRUE(shows(m, Control::reel2, Image::psc));
  EXPECT_TRUE(shows(m, Control::reel3, Image::pbs));
  EXPECT_FLOAT_EQ(m.state.win_amount, 2.4F);
  EXPECT_EQ(m.state.dont_hold, QStringLiteral("false"));
  EXPECT_EQ(m.state.like_it_due, QStringLiteral("false"));
  // One stop sound per reel, three in all, shows that every reel turned, not just the odd one.
  EXPECT_EQ(
      sound_count("reelstop1.wav") + sound_count("reelstop2.wav") + sound_count("reelstop3.wav"),
      3);
}

TEST_F(LikeItSpinTest, NothingStartsWithoutCredits) {
  due("true");
  // With no credits, the press must start neither the message nor the spin.
  m.state.credits = 0;
  click(m, Control::start);
  EXPECT_FALSE(running(TimerId::ilikeit));
  EXPECT_FALSE(running(TimerId::start_spin_in));
  // The like-it spin stays due for a later start.
  EXPECT_EQ(m.state.like_it_due, QStringLiteral("true"));
}

TEST_F(LikeItSpinTest, StopsTheTypedMessagesFirst) {
  due("false");
  // Puts dontholdany mid-animation at a slowed 100 ms interval and step 30, so the reset below is
  // visible.
  m.timers.enable(TimerId::dontholdany);
  m.timers.set_interval(TimerId::dontholdany, 100);
  m.state.message_step = 30;
  click(m, Control::start);
  EXPECT_FALSE(running(TimerId::dontholdany));
  // Stopping puts the interval back to 10 ms and the step counter to 0, ready for the next
  // animation.
  EXPECT_EQ(m.timers.interval(TimerId::dontholdany), 10);
  EXPECT_EQ(m.state.message_step, 0);
}

TEST_F(LikeItSpinTest, WithNoPairToCompleteStartComesBack) {
  due("true");
  place(5, 6, 7);  // cherry, melon, pound
  click(m, Control::start);
  advance(1200);
  // With no pair to complete, nothing spins after the pause, start is offered again and the
  // like-it chance is spent.
  EXPECT_FALSE(running(TimerId::reelspin1));
  EXPECT_TRUE(is_enabled(m, Control::start));
  EXPECT_EQ(m.state.like_it_due, QStringLiteral("false"));
  // The next start is an ordinary paid spin fed by these queued draws; credits end at 19.
  draws({5, 6, 7, 2, 2});
  click(m, Control::start);
  EXPECT_FLOAT_EQ(m.state.credits, 19);
}

}  // namespace
}  // namespace zorvane
