/*
 * Tests the three message animations, each driven by its own timer. run executes one due tick at a
 * time while the given timer is enabled and collects the display text after each tick, so frame
 * counts and chosen frames can be checked exactly. The tests also check where message_step and
 * each timer's interval are left afterwards, and that start_message_animation stops the other
 * animations before its own starts.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "money/credit_line.h"
#include "presentation/message_animations.h"

namespace zorvane {
namespace {

using testing::GameTest;

class MessageAnimationTest : public GameTest {
 protected:
  // The display text after each tick of `timer` until it stops.
  QStringList run(TimerId timer) {
    QStringList frames;
    while (running(timer)) {
      const std::optional<int64_t> due = m.timers.next_due();
      // Ends the loop when nothing is due or run_next_tick yields no timer, so a stuck timer
      // cannot keep it going forever.
      if (!due || !run_next_tick(m, *due)) break;
      frames << m.state.display_text;
    }
    return frames;
  }
};

TEST_F(MessageAnimationTest, ILikeItGrowsAlternatesAndBlinks) {
  m.state.message_step = 0;
  m.timers.enable(TimerId::ilikeit);
  const int64_t start = m.timers.now();
  const QStringList frames = run(TimerId::ilikeit);
  // 45 frames at 30 ms each, 1350 ms; the run leaves the interval at 40 ms, so the repeat below
  // takes 45 × 40 = 1800 ms.
  ASSERT_EQ(frames.size(), 45);
  EXPECT_EQ(m.timers.now() - start, 45 * 30);
  EXPECT_EQ(frames[1].trimmed(), QStringLiteral("K"));
  EXPECT_EQ(frames[9].trimmed(), QStringLiteral("+++ I LIKE IT +++"));
  EXPECT_EQ(frames[10].trimmed(), QStringLiteral("xxx I LIKE IT xxx"));
  EXPECT_EQ(frames[28], frames[24]);  // 25 to 28 change nothing
  EXPECT_TRUE(frames[29].trimmed().isEmpty());
  EXPECT_EQ(frames[44].trimmed(), QStringLiteral("*** I LIKE IT ***"));
  EXPECT_EQ(m.state.message_step, 0);
  EXPECT_EQ(m.timers.interval(TimerId::ilikeit), 40);

  // A second run starts from the step and interval the first one left behind.
  m.timers.enable(TimerId::ilikeit);
  const int64_t again = m.timers.now();
  run(TimerId::ilikeit);
  EXPECT_EQ(m.timers.now() - again, 45 * 40);
}

TEST_F(MessageAnimationTest, DontHoldAnyTypesBlinksAndRestoresTheCreditLine) {
  m.state.message_step = 1;
  m.timers.enable(TimerId::dontholdany);
  const QStringList frames = run(TimerId::dontholdany);
  ASSERT_EQ(frames.size(), 72);
  // Frame 0 holds a backslash after seven spaces, followed by 18 spaces: 26 characters in all.
  EXPECT_EQ(frames[0], QStringLiteral("       \\") + QString(18, u' '));
  EXPECT_EQ(frames[15].left(11), QStringLiteral("       DON "));
  EXPECT_EQ(frames[53].trimmed(), QStringLiteral("DONT HOLD ANY"));
  // The finished text blinks: blank on one frame, back on the next.
  EXPECT_TRUE(frames[54].trimmed().isEmpty());
  EXPECT_EQ(frames[55].trimmed(), QStringLiteral("DONT HOLD ANY"));
  EXPECT_EQ(frames[71].trimmed(), credit_line(m));
  // message_step ends back at 1, where the animation started.
  EXPECT_EQ(m.state.message_step, 1);
  EXPECT_EQ(m.timers.interval(TimerId::dontholdany), 10);
}

// Starting the counter at 0 costs one idle tick that leaves the old text, so there are 73 frames
// instead of 72 and the backslash only appears in frame 1.
TEST_F(MessageAnimationTest, ACounterAtZeroCostsOneIdleTick) {
  m.state.message_step = 0;
  m.state.display_text = QStringLiteral("BEFORE");
  m.timers.enable(TimerId::dontholdany);
  const QStringList frames = run(TimerId::dontholdany);
  ASSERT_EQ(frames.size(), 73);
  EXPECT_EQ(frames[0].trimmed(), QStringLiteral("BEFORE"));
  EXPECT_EQ(frames[1].trimmed(), QStringLiteral("\\"));
}

TEST_F(MessageAnimationTest, LetEmSpinShowsTheApostrophe) {
  m.state.message_step = 1;
  m.timers.enable(TimerId::letemspin);
  const QStringList frames = run(TimerId::letemspin);
  ASSERT_EQ(frames.size(), 70);
  EXPECT_EQ(frames[50].trimmed(), QStringLiteral("LET 'EM SPIN"));
  EXPECT_EQ(frames[69].trimmed(), credit_line(m));
  EXPECT_EQ(m.timers.interval(TimerId::letemspin), 10);
}

TEST_F(MessageAnimationTest, LetEmSpinCellsShowTheApostropheGlyph) {
  // From step 51, one 10 ms tick puts the apostrophe glyph in cell 11 and slows the timer to 100
  // ms.
  m.state.message_step = 51;
  m.timers.enable(TimerId::letemspin);
  advance(10);
  EXPECT_EQ(m.panel.cells[11], Image::comma);
  EXPECT_EQ(m.timers.interval(TimerId::letemspin), 100);
}

TEST_F(MessageAnimationTest, StartingOneStopsTheOthers) {
  m.state.message_step = 20;
  m.timers.enable(TimerId::ilikeit);
  m.timers.enable(TimerId::letemspin);
  m.timers.set_interval(TimerId::letemspin, 100);
  // Starting dontholdany disables ilikeit and letemspin, puts letemspin's interval back to 10 ms
  // and sets message_step to 1.
  start_message_animation(m, TimerId::dontholdany);
  EXPECT_FALSE(running(TimerId::ilikeit));
  EXPECT_FALSE(running(TimerId::letemspin));
  EXPECT_EQ(m.timers.interval(TimerId::letemspin), 10);
  EXPECT_TRUE(running(TimerId::dontholdany));
  EXPECT_EQ(m.state.message_step, 1);

  // Alone, an animation starts where the counter stands.
  m.timers.disable(TimerId::dontholdany);
  // With no other animation running, the counter is left at 0.
  m.state.message_step = 0;
  start_message_animation(m, TimerId::letemspin);
  EXPECT_EQ(m.state.message_step, 0);
}

}  // namespace
}  // namespace zorvane
