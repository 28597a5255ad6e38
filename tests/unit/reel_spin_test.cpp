/*
 * Checks how a spin drives the three reel timers: how long each reel animates for each reel speed
 * setting, which frames show while the reels turn, and that held reels are skipped. The spin
 * helper presses start, then for each reel in turn ticks the machine until that reel's timer runs
 * and records when it goes off, so every stop time is measured from the press. Each test queues
 * exactly the random draws a spin will use, and `random.pending() == 0` afterwards shows the spin
 * used every one of them.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "machine/player_input.h"

namespace zorvane {
namespace {

using testing::GameTest;

class ReelSpinTest : public GameTest {
 protected:
  // When each reel timer stopped, in milliseconds after the press.
  std::array<int64_t, 3> spin() {
    // The clock is read before the click so that all three stop times count from the same press
    // and the cases can be compared directly.
    const int64_t start = m.timers.now();
    click(m, Control::start);
    std::array<int64_t, 3> stops{};
    const std::array<TimerId, 3> timers{TimerId::reelspin1, TimerId::reelspin2, TimerId::reelspin3};
    for (std::size_t i = 0; i < 3; ++i) {
      // Reels 2 and 3 start only once the reel before them has stopped, so this first ticks until
      // this reel's timer runs; a false return from run_next_tick at the 5000 ms deadline ends the
      // wait instead of looping.
      while (!running(timers[i]) && run_next_tick(m, start + 5000)) {
      }
      // run_until_off returns the clock time at which the timer went off, so subtracting start
      // gives the stop time after the press.
      stops[i] = run_until_off(timers[i], 5000) - start;
    }
    return stops;
  }
};

// Speeds 2, 7 and -1 all give 400 ms per reel, the same as speed 2, so only speed 1 gives 200 ms.
// anim_step 0 shifts the whole sequence 50 ms later (250, 450, 650 against 200, 400, 600), and the
// spin leaves anim_step at 1.
TEST_F(ReelSpinTest, SpinLengthFollowsTheReelSpeed) {
  struct Case {
    int16_t speed;
    int16_t anim_step;
    std::array<int64_t, 3> stops;
  };
  // Positions 5, 6, 7 (cherry, melon, pound) pay nothing; then no hold offer
  // and no nudges.
  for (const Case c :
       {Case{1, 1, {200, 400, 600}}, Case{2, 1, {400, 800, 1200}}, Case{7, 1, {400, 800, 1200}},
        Case{-1, 1, {400, 800, 1200}}, Case{1, 0, {250, 450, 650}}}) {
    m.state.reel_speed = c.speed;
    m.state.anim_step = c.anim_step;
    draws({5, 6, 7, 2, 2});
    EXPECT_EQ(spin(), c.stops) << "speed " << c.speed;
    EXPECT_EQ(random.pending(), 0U);
    EXPECT_EQ(m.state.anim_step, 1);
    EXPECT_TRUE(is_enabled(m, Control::start));
  }
}

// Speed 3 draws per reel until a 3 comes up, then draws the position: 1, 2, 3 then 5 for reel 1, 3
// then 6 for reel 2, 2, 3 then 7 for reel 3, and 2, 2 for the end of the spin. The reels then stop
// on the 200 ms steps of speed 1.
TEST_F(ReelSpinTest, RandomSpeedDrawsUntilAThreeEachReel) {
  m.state.reel_speed = 3;
  draws({1, 2, 3, 5, 3, 6, 2, 3, 7, 2, 2});
  EXPECT_EQ(spin(), (std::array<int64_t, 3>{200, 400, 600}));
  EXPECT_EQ(random.pending(), 0U);
}

TEST_F(ReelSpinTest, ReelsTurnOneFrameApart) {
  draws({5, 6, 7, 2, 2});
  click(m, Control::start);
  advance(50);
  // After one 50 ms tick the three reels already show three different effect frames.
  EXPECT_TRUE(shows(m, Control::reel1, Image::effect1));
  EXPECT_TRUE(shows(m, Control::reel2, Image::effect2));
  EXPECT_TRUE(shows(m, Control::reel3, Image::effect3));
  advance(50);
  EXPECT_TRUE(shows(m, Control::reel1, Image::effect4));
  EXPECT_TRUE(shows(m, Control::reel3, Image::effect2));
  advance(150);  // reel 1 has stopped; reelspin2 shows its first frames
  EXPECT_TRUE(shows(m, Control::reel1, Image::bcm));
  EXPECT_TRUE(shows(m, Control::reel2, Image::effect1));
  EXPECT_TRUE(shows(m, Control::reel3, Image::effect2));
  EXPECT_EQ(out.sounds.count(QStringLiteral("reelstop1.wav")), 1);
}

TEST_F(ReelSpinTest, HeldReelsStayAndAreNotAnimated) {
  // -1 marks a held reel. With reels 1 and 2 held, only reel 3's position 7 is drawn, and reel 3
  // stops 250 ms after the press.
  m.state.held1 = -1;
  m.state.held2 = -1;
  draws({7, 2, 2});
  click(m, Control::start);
  advance(50);
  EXPECT_FALSE(running(TimerId::reelspin1));
  EXPECT_TRUE(running(TimerId::reelspin3));
  run_until_off(TimerId::reelspin3);
  EXPECT_EQ(m.timers.now(), 250);
  // Any picture sent to reel 1 or reel 2 at any point in the spin fails the test, so held reels
  // must receive no frames at all.
  for (const auto& [control, image] : out.pictures) {
    if (control == Control::reel1 || control == Control::reel2) {
      ADD_FAILURE() << "held reel " << control_name(control) << " showed " << image_name(image);
    }
  }
  // Held reel 1 has not been drawn and stays at 2, and with no stop of its own it plays no
  // reelstop1 sound.
  EXPECT_EQ(m.state.reel_pos1, 2);
  EXPECT_EQ(m.state.reel_pos3, 7);
  EXPECT_EQ(out.sounds.count(QStringLiteral("reelstop1.wav")), 0);
}

// With reel 2 held, reel 3 runs in the slot reel 2 would have used. Draws are 5 for reel 1, 7 for
// reel 3, then two for the end of the spin; reel 2 only shows its still picture and its timer
// never runs.
TEST_F(ReelSpinTest, AHeldMiddleReelIsPassedOver) {
  m.state.held2 = -1;
  draws({5, 7, 2, 2});
  click(m, Control::start);
  advance(50);
  EXPECT_TRUE(shows(m, Control::reel1, Image::effect1));
  EXPECT_TRUE(shows(m, Control::reel3, Image::effect3));
  EXPECT_TRUE(shows(m, Control::reel2, Image::psb));
  advance(150);
  EXPECT_TRUE(running(TimerId::reelspin3));
  EXPECT_FALSE(running(TimerId::reelspin2));
  run_until_off(TimerId::reelspin3);
  EXPECT_EQ(m.state.reel_pos2, 3);
  EXPECT_EQ(random.pending(), 0U);
}

}  // namespace
}  // namespace zorvane
