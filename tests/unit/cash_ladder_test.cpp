/*
 * Checks the cash-win announcement, which the cash_win timer drives in 55 ms ticks. The prize's
 * ladder lamp flashes while the display spells WINNER in frames; then the rungs all light. A prize
 * with pence leaves the rest of the pound as a bonus and starts the bonus win timer. pence_of is
 * checked for rounding on its own.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "money/cash_ladder.h"

namespace zorvane {
namespace {

using testing::GameTest;

class CashLadderTest : public GameTest {
 protected:
  void announce(float prize) {
    m.state.win_amount = prize;
    m.state.last_win = prize;
    m.state.anim_step = 0;
    m.state.payout_step = 0;
    // Resets both step counters and darkens the cash lamps so each case starts from the same
    // point.
    darken_cash_lamps(m);
    m.timers.enable(TimerId::cash_win);
  }
  void tick() { advance(55); }
};

TEST_F(CashLadderTest, ThePrizeLampFlashesWhileWinnerIsSpelled) {
  announce(1.6F);
  tick();  // step 0: the lamp lights, the display stays
  EXPECT_TRUE(shows(m, Control::cash2, Image::cash2light));
  EXPECT_TRUE(out.displays.isEmpty());
  EXPECT_EQ(m.state.anim_step, 1);
  tick();
  EXPECT_TRUE(shows(m, Control::cash2, Image::cash2dark));
  EXPECT_EQ(m.state.display_text.trimmed(), QStringLiteral("N              N"));
  struct Frame {
    int step;
    const char* text;
  };
  for (const Frame f : {Frame{11, "     * *  WINNER * * "}, Frame{16, "      *** WINNER *** "},
                        Frame{17, "      XXX WINNER XXX "}, Frame{40, "      +++ WINNER +++ "},
                        Frame{41, "      *** WINNER *** "}, Frame{45, "      *** WINNER *** "}}) {
    while (m.state.anim_step <= f.step) tick();
    EXPECT_EQ(m.state.display_text.left(21), QLatin1String(f.text)) << f.step;
    // The prize lamp is lit on even animation steps and dark on odd ones.
    EXPECT_EQ(shows(m, Control::cash2, Image::cash2light), f.step % 2 == 0) << f.step;
    EXPECT_TRUE(shows(m, Control::cash1, Image::cash1dark));
  }
  EXPECT_EQ(run_until_off(TimerId::cash_win), 51 * 55);
  EXPECT_EQ(shown(), QString(26, u' '));
  for (const LadderRung& rung : kLadder) EXPECT_TRUE(shows(m, rung.lamp, rung.light));
  EXPECT_EQ(m.state.anim_step, 0);
  // 1.6 has 60 pence, so the bonus is 1.00 - 0.60 = 0.40.
  EXPECT_NEAR(m.state.bonus_amount, 0.4F, 1e-5);
  EXPECT_EQ(m.state.payout_step, 1);
  EXPECT_TRUE(running(TimerId::newbonuswin));
}

TEST_F(CashLadderTest, BonusOnlyForPrizesWithPence) {
  struct Case {
    float prize;
    Control lamp;
    Image lit;
    float bonus;
    int16_t payout_step;
  };
  for (const Case c : {Case{25, Control::cash11, Image::cash11light, 0, 0},
                       Case{2.4F, Control::cash4, Image::cash4light, 0.6F, 1},
                       Case{3, Control::cash5, Image::cash5light, 0, 0}}) {
    m.state.bonus_amount = 0;
    m.timers.disable(TimerId::newbonuswin);
    announce(c.prize);
    tick();
    EXPECT_TRUE(shows(m, c.lamp, c.lit)) << c.prize;
    run_until_off(TimerId::cash_win);
    EXPECT_NEAR(m.state.bonus_amount, c.bonus, 1e-5) << c.prize;
    EXPECT_EQ(m.state.payout_step, c.payout_step) << c.prize;
  }
}

TEST_F(CashLadderTest, StartStaysDisabledThroughTheAnnouncement) {
  announce(3);
  m.state.held2 = -1;
  tick();
  set_enabled(m, Control::start, true);
  tick();
  EXPECT_FALSE(is_enabled(m, Control::start));
  EXPECT_EQ(m.state.held2, 0);
}

TEST(PenceOf, ReadsRoundedCents) {
  EXPECT_EQ(pence_of(1.6F), 60);
  // Four float additions of 0.1 land near 2.0 but not on it; rounding to whole cents still gives 0
  // pence. A negative amount wraps into 0 to 99, so -0.1 gives 90.
  EXPECT_EQ(pence_of(1.6F + 0.1F + 0.1F + 0.1F + 0.1F), 0);
  EXPECT_EQ(pence_of(0.4F), 40);
  EXPECT_EQ(pence_of(25), 0);
  EXPECT_EQ(pence_of(-0.1F), 90);
}

}  // namespace
}  // namespace zorvane
