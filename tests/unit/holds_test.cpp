/*
 * Tests holds and cancel. A hold press counts only when holds are offered, and holding two reels
 * with like symbols counts as a pair hold. Holds made during let-em-spin or dont-hold-any advice
 * are bad holds, which reach BadHolds through m.events. Other tests cover a hold button nudging
 * while nudges are left, and decide_holds_after_nudges offering or withholding holds.
 */
#include <gtest/gtest.h>

#include "core/game_events.h"
#include "features/hold_press.h"
#include "features/holds.h"
#include "game_fixture.h"
#include "machine/player_input.h"
#include "money/credit_line.h"

namespace zorvane {
namespace {

using testing::GameTest;

// Counts the bad holds the machine tells of.
class BadHolds : public GameEvents {
 public:
  // The machine calls this for a bad hold; told starts at 0 in each test.
  void bad_hold() override { ++told; }
  int told = 0;
};

class HoldsTest : public GameTest {
 protected:
  // Points the machine's events at this fixture's counter so that bad holds reach told.
  HoldsTest() { m.events = &bad_holds; }
  // A hold_enabled of -1 offers holds.
  void offer() { m.state.hold_enabled = -1; }
  QString bad_hold_text() const { return QStringLiteral("     *** BAD HOLD ***"); }

  BadHolds bad_holds;
};

TEST_F(HoldsTest, WithoutAnOfferAHoldPressDoesNothing) {
  click(m, Control::hold1);
  EXPECT_EQ(m.state.held1, 0);
  EXPECT_TRUE(out.sounds.isEmpty());
  EXPECT_TRUE(out.pictures.empty());
}

TEST_F(HoldsTest, AnOfferedHoldHoldsOnce) {
  offer();
  click(m, Control::hold2);
  // A second press on the same reel adds no sound and no bad hold.
  click(m, Control::hold2);
  EXPECT_EQ(m.state.held2, -1);
  EXPECT_TRUE(shows(m, Control::hold2, Image::holdpiclight));
  EXPECT_EQ(out.sounds, QStringList{QStringLiteral("hold2.wav")});
  EXPECT_EQ(bad_holds.told, 0);
}

TEST_F(HoldsTest, LikePairsCountButOtherHoldsDoNot) {
  place(8, 11, 5);  // rbar, gbar, cherry: the bars are alike
  offer();
  click(m, Control::hold1);
  click(m, Control::hold2);
  // The pair counts when the second like bar is held; holding the cherry after it adds nothing.
  EXPECT_EQ(m.state.pair_holds, 1);
  click(m, Control::hold3);
  EXPECT_EQ(m.state.pair_holds, 1);

  reset_holds(m);
  m.state.pair_holds = 0;
  offer();
  click(m, Control::hold1);
  click(m, Control::hold3);  // rbar, cherry: unlike
  EXPECT_EQ(m.state.pair_holds, 0);
}

TEST_F(HoldsTest, TheThirdPairHoldLetsThemSpin) {
  place(6, 13, 1);  // melon, melon
  m.state.pair_holds = 2;
  offer();
  click(m, Control::hold1);
  click(m, Control::hold2);
  // The hold that makes the third pair hold sets like_it_due, starts letemspin and plays
  // okeydoke.wav, and holds stay offered.
  EXPECT_EQ(m.state.pair_holds, 3);
  EXPECT_EQ(m.state.like_it_due, QStringLiteral("true"));
  EXPECT_TRUE(running(TimerId::letemspin));
  EXPECT_EQ(m.state.hold_enabled, -1);
  EXPECT_EQ(out.sounds.last(), QStringLiteral("okeydoke.wav"));
  EXPECT_EQ(bad_holds.told, 0);

  // Holding a third reel now is a bad hold. told goes to 1, the display shows the bad-hold text
  // and like_it_due drops, yet the reel is still held.
  click(m, Control::hold3);
  EXPECT_EQ(bad_holds.told, 1);
  EXPECT_EQ(m.state.held3, -1);
  EXPECT_EQ(m.state.display_text.trimmed(), bad_hold_text().trimmed());
  EXPECT_EQ(m.state.like_it_due, QStringLiteral("false"));
  EXPECT_EQ(out.sounds.mid(out.sounds.size() - 2),
            (QStringList{QStringLiteral("hold3.wav"), QStringLiteral("badhold.wav")}));
}

TEST_F(HoldsTest, CancelAfterLetEmSpinCountsBack) {
  m.state.pair_holds = 3;
  m.state.like_it_due = QStringLiteral("true");
  m.state.held1 = -1;
  m.state.held2 = -1;
  click(m, Control::cancelbutton);
  // Cancelling the two holds after a let-em-spin takes back the third pair hold, from 3 to 2, and
  // puts the credit line back on the display.
  EXPECT_EQ(m.state.pair_holds, 2);
  EXPECT_EQ(m.state.like_it_due, QStringLiteral("false"));
  EXPECT_EQ(m.state.display_text.trimmed(), credit_line(m));
  EXPECT_EQ(held_count(m), 0);
  EXPECT_TRUE(shows(m, Control::cancelbutton, Image::cancelpicdark));
}

TEST_F(HoldsTest, BadHoldsDuringDontHoldAnyAndTheCancelThatRestoresIt) {
  m.state.dont_hold = QStringLiteral("true");
  m.state.like_it_due = QStringLiteral("true");
  // No offer was made here. During dont-hold-any the hold still goes in, but it is a bad hold and
  // like_it_due is lost.
  click(m, Control::hold1);
  EXPECT_EQ(m.state.held1, -1);
  EXPECT_TRUE(shows(m, Control::hold1, Image::holdpiclight));
  EXPECT_EQ(m.state.bad_hold, QStringLiteral("true"));
  EXPECT_EQ(m.state.like_it_due, QStringLiteral("false"));
  click(m, Control::hold3);
  EXPECT_EQ(m.state.held3, -1);
  EXPECT_EQ(out.sounds,
            (QStringList{QStringLiteral("badhold.wav"), QStringLiteral("badhold.wav")}));
  EXPECT_EQ(bad_holds.told, 2);

  // Cancel clears the holds and restores the advice: like_it_due is back, bad_hold is false,
  // dontholdany runs, and okeydoke.wav follows cancel.wav.
  click(m, Control::cancelbutton);
  EXPECT_EQ(held_count(m), 0);
  EXPECT_EQ(m.state.dont_hold, QStringLiteral("true"));
  EXPECT_EQ(m.state.like_it_due, QStringLiteral("true"));
  EXPECT_EQ(m.state.bad_hold, QStringLiteral("false"));
  EXPECT_TRUE(running(TimerId::dontholdany));
  EXPECT_EQ(out.sounds.mid(2),
            (QStringList{QStringLiteral("cancel.wav"), QStringLiteral("okeydoke.wav")}));
}

TEST_F(HoldsTest, CancelWithNothingHeldDoesNothing) {
  m.state.pair_holds = 2;
  click(m, Control::cancelbutton);
  EXPECT_EQ(m.state.pair_holds, 2);
  EXPECT_TRUE(out.sounds.isEmpty());
}

TEST_F(HoldsTest, WithNudgesLeftAHoldButtonNudges) {
  m.state.nudges = 2;
  offer();
  place(1, 1, 1);
  draws({});
  click(m, Control::hold2);
  // One nudge moves reel 2 from position 1 to 16. The reel is not held, and the nudges go from 2
  // to 1.
  EXPECT_EQ(m.state.reel_pos2, 16);
  EXPECT_EQ(m.state.held2, 0);
  EXPECT_EQ(m.state.nudges, 1);
}

TEST_F(HoldsTest, HoldsAfterNudgesByPercentageBand) {
  struct Case {
    float percent;
    int draw;  // 0: the draw is ignored
    int16_t hold_enabled;
  };
  // hold_enabled starts at 7, so a case that leaves it alone shows 7, unlike one that withholds
  // (0) or offers (-1). At 80, a draw of 2 withholds and a draw of 1 offers. At 85.05 a draw of 3
  // leaves the value untouched, and so do the percents -1 and 10000.
  for (const Case c : {Case{80, 2, 0}, Case{80, 1, -1}, Case{85, 1, -1}, Case{85.1F, 3, 0},
                       Case{9999, 1, -1}, Case{85.05F, 3, 7}, Case{-1, 2, 7}, Case{10000, 2, 7}}) {
    place(5, 6, 7);  // no like pair
    m.state.actual_percent = c.percent;
    m.state.hold_enabled = 7;
    draws({c.draw});
    decide_holds_after_nudges(m);
    EXPECT_EQ(m.state.hold_enabled, c.hold_enabled) << c.percent << " draw " << c.draw;
  }
}

TEST_F(HoldsTest, ALikePairAfterNudgesGetsTheDontHoldAnyAdvice) {
  place(4, 11, 5);  // ybar, gbar
  m.state.actual_percent = 85.05F;
  m.state.nudges = 2;
  draws({2});
  // A like pair, ybar and gbar, turns the result into dont-hold-any advice. Holds are offered,
  // like_it_due is set, the remaining nudges drop to 0 and dontholdany starts.
  decide_holds_after_nudges(m);
  EXPECT_EQ(m.state.dont_hold, QStringLiteral("true"));
  EXPECT_EQ(m.state.like_it_due, QStringLiteral("true"));
  EXPECT_EQ(m.state.hold_enabled, -1);
  EXPECT_EQ(m.state.nudges, 0);
  EXPECT_TRUE(running(TimerId::dontholdany));
  EXPECT_EQ(out.sounds, QStringList{QStringLiteral("okeydoke.wav")});
}

}  // namespace
}  // namespace zorvane
