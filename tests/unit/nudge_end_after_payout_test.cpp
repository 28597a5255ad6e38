#include <gtest/gtest.h>

#include "game_fixture.h"
#include "machine/player_input.h"
#include "money/payout.h"

namespace zorvane {
namespace {

using testing::GameTest;

// A £3 to £9 payout counts down in float 10p steps and leaves a few
// millionths in win_amount. A later nudge phase that brings no win must
// still give the start button back; before, the machine went dark for good
// until the player found the transfer button.
class NudgeEndAfterPayoutTest : public GameTest {};

TEST_F(NudgeEndAfterPayoutTest, TheDustOfAPayoutIsNoWin) {
  m.state.win_amount = 5;
  m.state.win_kind.clear();
  m.timers.enable(TimerId::newbonuswin);
  run_until_off(TimerId::newbonuswin);
  ASSERT_GT(m.state.win_amount, 0.0F)
      << "the payout no longer leaves dust; this test shows nothing";
  ASSERT_LT(m.state.win_amount, 0.05F);

  place(5, 6, 7);
  m.state.nudges = 1;
  m.state.actual_percent = 80;
  m.timers.enable(TimerId::nudgetimer);
  set_enabled(m, Control::start, false);
  click(m, Control::hold1);  // the cherry gives way to the bell above it: no win
  draws({2});
  advance(150);
  EXPECT_FALSE(running(TimerId::nudgetimer));
  EXPECT_EQ(out.sounds.last(), QStringLiteral("none.wav"));
  EXPECT_TRUE(is_enabled(m, Control::start));
  EXPECT_EQ(random.pending(), 0U);
}

}  // namespace
}  // namespace zorvane
