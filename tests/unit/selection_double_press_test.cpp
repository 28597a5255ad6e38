#include <gtest/gtest.h>

#include "game_fixture.h"
#include "machine/player_input.h"

namespace zorvane {
namespace {

using testing::GameTest;

// The press that ends a nudge selection leaves nothing for a second, quick
// press to start: before, it started a paid game on top of the counting-on,
// and the two sequences tangled the reels, the payout and the start button.
class SelectionDoublePressTest : public GameTest {};

TEST_F(SelectionDoublePressTest, ASecondPressStartsNoGame) {
  for (TimerId selection : {TimerId::skill_nudges, TimerId::pseudo_nudges}) {
    m.timers.enable(selection);
    set_enabled(m, Control::start, true);
    if (selection == TimerId::pseudo_nudges) draws({3});
    click(m, Control::start);
    EXPECT_FALSE(running(selection));
    EXPECT_TRUE(running(TimerId::addnudges));
    click(m, Control::start);
    EXPECT_FALSE(running(TimerId::reelspin1)) << timer_name(selection);
    EXPECT_FLOAT_EQ(m.state.credits, 20) << timer_name(selection);
    EXPECT_EQ(random.pending(), 0U);
    m.timers.disable(TimerId::addnudges);
  }
}

}  // namespace
}  // namespace zorvane
