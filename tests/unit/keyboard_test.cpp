/*
 * Tests Form_KeyDown. Key codes act as the hold, cancel, start and stop buttons, each only while
 * its button is enabled. Codes with no button change nothing.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "machine/keyboard.h"

namespace zorvane {
namespace {

using testing::GameTest;

class KeyboardTest : public GameTest {};

TEST_F(KeyboardTest, KeysActLikeTheirButtonsOnlyWhileEnabled) {
  struct Case {
    int code;
    int16_t MachineState::*held;
  };
  // Two codes map to each reel's hold. Even with holds offered, a press while that hold button is
  // disabled leaves the reel unheld.
  for (const Case c : {Case{49, &MachineState::held1}, Case{97, &MachineState::held1},
                       Case{50, &MachineState::held2}, Case{98, &MachineState::held2},
                       Case{51, &MachineState::held3}, Case{99, &MachineState::held3}}) {
    m.state.held1 = m.state.held2 = m.state.held3 = 0;
    m.state.hold_enabled = -1;
    for (int reel = 1; reel <= 3; ++reel) set_enabled(m, hold_control(reel), false);
    Form_KeyDown(m, c.code);
    EXPECT_EQ(m.state.*c.held, 0) << c.code;
    for (int reel = 1; reel <= 3; ++reel) set_enabled(m, hold_control(reel), true);
    Form_KeyDown(m, c.code);
    EXPECT_EQ(m.state.*c.held, -1) << c.code;
  }
}

TEST_F(KeyboardTest, CancelKeysIgnoreShift) {
  // Each of these three codes clears a held reel, as cancel does.
  for (int code : {67, 192, 223}) {
    m.state.held2 = -1;
    Form_KeyDown(m, code);
    EXPECT_EQ(m.state.held2, 0) << code;
  }
  m.state.held2 = -1;
  Form_KeyDown(m, 99 - 32);  // 'C' whatever the shift state: the same code
  EXPECT_EQ(m.state.held2, 0);
}

TEST_F(KeyboardTest, SpaceStartsWhenIdleAndStopsDuringTheRepeatChance) {
  draws({5, 6, 7, 2, 2});
  Form_KeyDown(m, 32);
  EXPECT_FLOAT_EQ(m.state.credits, 19);
  // Waits for the spin to finish and start to come back before testing the stop.
  run_until([&] { return is_enabled(m, Control::start); });

  set_enabled(m, Control::start, false);
  set_enabled(m, Control::stopper, true);
  m.timers.enable(TimerId::yes_no);
  // With the stopper enabled and yes_no running, the same code presses stop instead: stop_pressed
  // is set, the stopper is disabled and no credit is taken.
  Form_KeyDown(m, 32);
  EXPECT_EQ(m.state.stop_pressed, -1);
  EXPECT_FALSE(is_enabled(m, Control::stopper));
  EXPECT_FLOAT_EQ(m.state.credits, 19);
}

TEST_F(KeyboardTest, UnknownKeysDoNothing) {
  const MachineState before = m.state;
  for (int code : {0, 13, 65, 255}) Form_KeyDown(m, code);
  EXPECT_FLOAT_EQ(m.state.credits, before.credits);
  EXPECT_TRUE(out.sounds.isEmpty());
}

}  // namespace
}  // namespace zorvane
