/*
 * Tests the nudge feature. award_nudges takes queued draws and, going by drift, picks a mode, a
 * nudge count and the timer that runs next. The tests then step the clock to watch the panel lamps
 * count on and the nudge phase begin with its messages. Hold buttons act as nudges that move a
 * reel and relight the grid. The phase ends when the last nudge brings no win, which gives start
 * back, or at once on a winning nudge.
 */
#include <gtest/gtest.h>

#include "features/nudges.h"
#include "game_fixture.h"
#include "machine/player_input.h"

namespace zorvane {
namespace {

using testing::GameTest;

class NudgesTest : public GameTest {};

TEST_F(NudgesTest, TheKindFollowsTheDrift) {
  struct Case {
    float drift;
    std::vector<int> draws;
    int16_t mode;
    int16_t nudges;
    TimerId timer;
  };
  // Drift picks the kind: up to 5.5 the second draw is the count (mode 1); 7 gives the random
  // light (mode 2) and 10 the skill light (mode 3), with no count yet.
  const std::vector<Case> cases{
      {5.5F, {1, 4}, 1, 4, TimerId::addnudges}, {4.5F, {1, 3}, 1, 3, TimerId::addnudges},
      {3, {1, 2}, 1, 2, TimerId::addnudges},    {7, {1}, 2, 0, TimerId::pseudo_nudges},
      {10, {1}, 3, 0, TimerId::skill_nudges},
  };
  for (const Case& c : cases) {
    for (TimerId t : {TimerId::addnudges, TimerId::pseudo_nudges, TimerId::skill_nudges}) {
      m.timers.disable(t);
    }
    m.state.drift = c.drift;
    m.state.nudges = 0;
    // Each case queues exactly the draws it expects, and pending() at zero shows that no extra
    // draw was taken.
    for (int d : c.draws) random.queue(d);
    award_nudges(m);
    EXPECT_EQ(m.state.nudge_mode, c.mode) << c.drift;
    EXPECT_EQ(m.state.nudges, c.nudges) << c.drift;
    EXPECT_TRUE(running(c.timer)) << c.drift;
    EXPECT_EQ(random.pending(), 0U);
    // Mode 1 counts the nudges on with start off; modes 2 and 3 wait for start or the stopper
    // while the holds stay off.
    if (c.mode == 1) {
      EXPECT_FALSE(is_enabled(m, Control::start));
    } else {
      EXPECT_TRUE(is_enabled(m, Control::start));
      EXPECT_TRUE(is_enabled(m, Control::stopper));
      EXPECT_FALSE(is_enabled(m, Control::hold1));
    }
  }
}

TEST_F(NudgesTest, TwoDrawsInThreeGiveNothing) {
  // A first draw of 2 gives no nudges and clears the three already set.
  draws({2});
  m.state.nudges = 3;
  award_nudges(m);
  EXPECT_EQ(m.state.nudges, 0);
  EXPECT_FALSE(running(TimerId::addnudges));
}

TEST_F(NudgesTest, SkillSelectionGivesTheCountTheLightShows) {
  m.state.drift = 12;
  draws({1});
  award_nudges(m);
  EXPECT_EQ(shown().trimmed(), QStringLiteral("SKILL NUDGES"));
  // Seven 200 ms ticks of the skill light leave it on two nudges, which the lamp shows.
  advance(7 * 200);
  EXPECT_EQ(m.state.nudges, 2);
  EXPECT_TRUE(shows(m, Control::nudgepanel, Image::nudge2));
  // Start stops the light and counts on the two nudges it showed.
  click(m, Control::start);
  EXPECT_FALSE(running(TimerId::skill_nudges));
  EXPECT_TRUE(running(TimerId::addnudges));
  EXPECT_EQ(m.state.nudges, 2);
  out.sounds.clear();
  run_until([&] { return running(TimerId::nudgetimer); });
  // One addnudge sound per nudge, then nudgenow as the phase opens.
  EXPECT_EQ(out.sounds, (QStringList{QStringLiteral("addnudge.wav"), QStringLiteral("addnudge.wav"),
                                     QStringLiteral("nudgenow.wav")}));
}

TEST_F(NudgesTest, RandomLightJumpsAroundTheArc) {
  m.state.nudge_flash_step = 1;
  m.timers.enable(TimerId::pseudo_nudges);
  std::vector<Image> seen;
  for (int i = 0; i < 6; ++i) {
    advance(100);
    seen.push_back(m.panel.image(Control::nudgepanel));
  }
  // The lamp order the random light shows from step 1, at one change per 100 ms tick.
  EXPECT_EQ(seen, (std::vector<Image>{Image::nudge5, Image::nudge3, Image::nudge4, Image::nudge2,
                                      Image::nudge1, Image::nudge5}));
}

TEST_F(NudgesTest, CountingOnThenThePhaseAndItsMessages) {
  m.state.nudges = 3;
  m.state.nudge_step = 1;
  m.timers.enable(TimerId::addnudges);
  std::vector<Image> panel;
  for (int i = 0; i < 3; ++i) {
    advance(350);
    panel.push_back(m.panel.image(Control::nudgepanel));
  }
  // Each 350 ms tick lights one more lamp, up to the three nudges.
  EXPECT_EQ(panel, (std::vector<Image>{Image::nudge1, Image::nudge12, Image::nudge123}));
  advance(350);
  EXPECT_TRUE(running(TimerId::nudgetimer));
  EXPECT_EQ(out.sounds.last(), QStringLiteral("nudgenow.wav"));
  // The panel is darkened by hand so the next 150 ms tick can be seen to relight it.
  show(m, Control::nudgepanel, Image::nudge0);
  advance(150);
  EXPECT_TRUE(shows(m, Control::nudgepanel, Image::nudge123));
  EXPECT_TRUE(shows(m, Control::nudgenow, Image::nudgenowpiclight));
  EXPECT_TRUE(shows(m, Control::hold1, Image::nudgepiclight));
  // Four ticks later the message has moved on to NUDGE NOW.
  EXPECT_EQ(m.state.display_text.left(21), QStringLiteral("    YOU HAVE 3 NUDGES"));
  advance(4 * 150);
  EXPECT_EQ(m.state.display_text.trimmed(), QStringLiteral("* NUDGE NOW *"));
  m.state.nudges = 1;
  m.state.nudge_step = 1;
  advance(150);
  // With one nudge the word is singular and the text is padded one more space.
  EXPECT_EQ(m.state.display_text.left(21), QStringLiteral("     YOU HAVE 1 NUDGE"));
}

TEST_F(NudgesTest, NudgingMovesTheReelDownAndRelightsTheGrid) {
  place(5, 1, 7);
  m.state.nudges = 2;
  click(m, Control::hold2);
  // One nudge moves reel 2 from position 1 to 16, bringing the cherry onto the line and lighting
  // its grid lamp red.
  EXPECT_EQ(m.state.reel_pos2, 16);
  EXPECT_EQ(m.state.line_symbol2, QStringLiteral("cherry"));
  EXPECT_EQ(m.state.streak_lamp2, QStringLiteral("red"));
  EXPECT_TRUE(shows(m, Control::grid2, Image::sred));
  EXPECT_EQ(m.state.nudges, 1);
}

TEST_F(NudgesTest, TheLastNudgeWithoutAWinEndsThePhase) {
  place(5, 6, 7);
  m.state.nudges = 1;
  m.state.actual_percent = 80;
  m.timers.enable(TimerId::nudgetimer);
  set_enabled(m, Control::start, false);
  click(m, Control::hold1);  // cherry becomes the bell above it: no win
  // The queued 2 must be used up as the phase ends without a win, as the pending() check confirms.
  draws({2});
  advance(150);
  EXPECT_FALSE(running(TimerId::nudgetimer));
  EXPECT_TRUE(shows(m, Control::nudgepanel, Image::nudge0));
  EXPECT_TRUE(shows(m, Control::nudgenow, Image::nudgenowpicdark));
  EXPECT_TRUE(shows(m, Control::hold1, Image::holdpicdark));
  EXPECT_EQ(out.sounds.last(), QStringLiteral("none.wav"));
  EXPECT_TRUE(is_enabled(m, Control::start));
  EXPECT_EQ(random.pending(), 0U);
}

TEST_F(NudgesTest, ANudgeThatWinsEndsThePhaseWithoutAHoldDecision) {
  place(5, 16, 6);  // cherry, cherry, melon; the cherry lies above the melon
  m.state.nudges = 2;
  m.timers.enable(TimerId::nudgetimer);
  // Nudging reel 3 brings the cherry down beside the other two, so the win starts at once and the
  // remaining nudge is dropped.
  click(m, Control::hold3);
  EXPECT_TRUE(running(TimerId::cash_win));
  EXPECT_EQ(m.state.nudges, 0);
  advance(150);
  EXPECT_FALSE(running(TimerId::nudgetimer));
  // No none.wav sound, unlike a phase that ends without a win.
  EXPECT_FALSE(out.sounds.contains(QStringLiteral("none.wav")));
}

}  // namespace
}  // namespace zorvane
