/*
 * Drives the machine's start-up show on simulated time and checks the display and the reels. It
 * covers the version line, the spinning effect frames, the picture shown between spins, the settle
 * on the saved reel positions and the hand-over to play. The tests boot from a saved game with
 * reel positions 7, 13 and 2, and one test changes two of them. The clock is advanced to exact
 * step boundaries and to one millisecond before them.
 */
#include <gtest/gtest.h>

#include "core/splash.h"
#include "machine/start_up.h"
#include "machine_fixture.h"
#include "storage/game_file.h"
#include "storage/high_score_file.h"

namespace zorvane {
namespace {

using testing::MachineTest;

// Step k of the show runs (k + 1) * 150 ms after start-up.
constexpr int64_t at_step(int k) {
  // Step 0 falls at 150 ms, step 1 at 300 ms and step 80 at 12150 ms.
  return (k + 1) * 150;
}

class BootTest : public MachineTest {
 protected:
  void boot(GameData game) {
    m.timers.disable(TimerId::Timer1);
    Software_Form_Load(m);
    Form_Load(m, game, empty_high_score_table());
  }
  void run_to(int64_t t) { advance_to(m, t); }
  std::array<Image, 3> reels() const {
    return {m.panel.image(Control::reel1), m.panel.image(Control::reel2),
            m.panel.image(Control::reel3)};
  }

  GameData saved = [] {
    GameData g = fresh_game_data();
    g.reel_pos1 = 7;
    g.reel_pos2 = 13;
    g.reel_pos3 = 2;
    return g;
  }();
};

TEST_F(BootTest, AnnouncesTheVersionOnTheSecondTick) {
  boot(saved);
  run_to(at_step(1) - 1);
  EXPECT_TRUE(out.displays.isEmpty());
  run_to(at_step(1));
  ASSERT_EQ(out.displays.size(), 1);
  EXPECT_EQ(out.displays.back(), QStringLiteral("   ** Init ZV v1.13 **    "));
  run_to(at_step(40) - 1);
  EXPECT_EQ(shown(), QStringLiteral("   ** INIT ZV V1.13 **    "));
  run_to(at_step(40));
  EXPECT_EQ(out.displays.back(), QStringLiteral("   25p Play \u00A325 Jackpot   "));
}

TEST_F(BootTest, SpinsTheReelsOutOfStepThroughTheirFrames) {
  boot(saved);
  const std::array<Image, 3> saved_look = reels();
  run_to(at_step(10) - 1);
  EXPECT_EQ(reels(), saved_look);
  using I = Image;
  struct Frame {
    int step;
    std::array<Image, 3> frames;
  };
  // Each reel shows the effect frame numbered one higher than the reel before it, and the frames
  // count down by one per step. The cycle of four resumes at step 41 as it stood at step 26, so
  // step 41 repeats step 10, and step 50, nine steps on, repeats step 11.
  for (const Frame f : {Frame{10, {I::effect1, I::effect2, I::effect3}},
                        Frame{11, {I::effect4, I::effect1, I::effect2}},
                        Frame{12, {I::effect3, I::effect4, I::effect1}},
                        Frame{13, {I::effect2, I::effect3, I::effect4}},
                        Frame{25, {I::effect2, I::effect3, I::effect4}},
                        Frame{41, {I::effect1, I::effect2, I::effect3}},
                        Frame{50, {I::effect4, I::effect1, I::effect2}},
                        Frame{52, {I::effect2, I::effect3, I::effect4}}}) {
    run_to(at_step(f.step));
    EXPECT_EQ(reels(), f.frames) << "step " << f.step;
  }
}

TEST_F(BootTest, ShowsTheFirstStripPictureWithoutMovingTheReels) {
  boot(saved);
  for (int step : {26, 33, 40}) {
    run_to(at_step(step));
    EXPECT_EQ(reels(), (std::array<Image, 3>{Image::cbp, Image::cbp, Image::cbp})) << step;
  }
  EXPECT_EQ(m.state.reel_pos1, 7);
  EXPECT_EQ(m.state.line_symbol1, QStringLiteral("pound"));
  EXPECT_EQ(m.state.line_symbol2, QStringLiteral("melon"));
}

TEST_F(BootTest, SettlesOnTheSavedPositions) {
  boot(saved);
  // One millisecond before step 53 the first reel still shows its step-52 spin frame.
  run_to(at_step(53) - 1);
  EXPECT_TRUE(shows(m, Control::reel1, Image::effect2));
  run_to(at_step(53));
  EXPECT_EQ(reels(), (std::array<Image, 3>{Image::mps, Image::sms, Image::bps}));
}

TEST_F(BootTest, AReelOffTheStripKeepsItsLastSpinFrame) {
  saved.reel_pos1 = 0;
  saved.reel_pos3 = 17;
  boot(saved);
  EXPECT_EQ(m.state.line_symbol1, QString());
  run_to(at_step(79));
  // Positions 0 and 17 give no line symbol, so the first and third reels keep their step-52
  // frames, effect2 and effect4, while the second reel settles.
  EXPECT_EQ(reels(), (std::array<Image, 3>{Image::effect2, Image::sms, Image::effect4}));
  EXPECT_EQ(m.state.line_symbol1, QString());
  EXPECT_EQ(m.state.line_symbol3, QString());
}

TEST_F(BootTest, EndsReadyToPlayAfterTwelveAndAQuarterSeconds) {
  boot(saved);
  run_to(at_step(80) - 1);
  EXPECT_FALSE(is_enabled(m, Control::start));
  // 12150 ms is at_step(80), so start opens exactly on that step.
  run_to(12150);
  EXPECT_TRUE(is_enabled(m, Control::start));
  EXPECT_EQ(m.state.init_step, 1);
  EXPECT_FALSE(m.timers.is_enabled(TimerId::init_timer));
  EXPECT_TRUE(m.timers.is_enabled(TimerId::butflash));
  EXPECT_EQ(out.displays.back(), QStringLiteral("\u00A30.00                 20  "));
  // Running on to step 200 adds no display lines: the three seen are the version, the price line
  // and the credit line.
  run_to(at_step(200));
  EXPECT_EQ(m.state.init_step, 1);
  EXPECT_EQ(out.displays.size(), 3);
}

}  // namespace
}  // namespace zorvane
