#include <gtest/gtest.h>

#include "core/idle.h"
#include "game_fixture.h"
#include "machine/player_input.h"
#include "money/new_game.h"
#include "money/transfer.h"

namespace zorvane {
namespace {

using testing::GameTest;

class IdleStartTest : public GameTest {};

// A transfer or a new game while the reels turn must not hand out the start
// button: a second game would start inside the first.
TEST_F(IdleStartTest, TransferAndNewLeaveStartToTheRunningSpin) {
  m.state.bank = 3;
  draws({5, 6, 7, 2, 2});
  click(m, Control::start);
  advance(60);
  click(m, Control::transfer);
  new_game(m);
  EXPECT_FALSE(is_enabled(m, Control::start));
  click(m, Control::start);
  EXPECT_FALSE(machine_is_idle(m));
  ASSERT_TRUE(run_until([&] { return machine_is_idle(m); }));
  EXPECT_TRUE(is_enabled(m, Control::start));
  EXPECT_EQ(random.pending(), 0U);
}

TEST_F(IdleStartTest, WhenIdleTheyGiveStartAtOnce) {
  set_enabled(m, Control::start, false);
  m.state.bank = 3;
  m.state.credits = 2;
  transfer_to_credits(m);
  EXPECT_TRUE(is_enabled(m, Control::start));
  set_enabled(m, Control::start, false);
  new_game(m);
  EXPECT_TRUE(is_enabled(m, Control::start));
}

}  // namespace
}  // namespace zorvane
