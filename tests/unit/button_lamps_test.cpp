/*
 * Checks the button-lamp flasher butflash_Timer one call at a time. Each call moves flash_step
 * through a six-step cycle and sets the start, stop, cancel and hold lamps from the machine state,
 * the running timers and whether each control is enabled. Slow lamps show three lit steps and then
 * three dark, hints alternate on every step, and a held reel stays lit. The name-entry test
 * instead runs the real timers.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "machine/save_and_exit.h"
#include "machine/ticks.h"
#include "presentation/button_lamps.h"
#include "storage/memory_storage.h"

namespace zorvane {
namespace {

using testing::GameTest;

class ButtonLampsTest : public GameTest {
 protected:
  // The hold lamps over one six-step cycle, as "L" lit and "d" dark per step.
  std::array<QString, 3> hold_cycle() {
    std::array<QString, 3> lamps;
    for (int i = 0; i < 6; ++i) {
      butflash_Timer(m);
      for (int reel = 1; reel <= 3; ++reel) {
        lamps[static_cast<std::size_t>(reel - 1)] +=
            shows(m, hold_control(reel), Image::holdpiclight) ? u'L' : u'd';
      }
    }
    return lamps;
  }
};

TEST_F(ButtonLampsTest, TheFirstTickOnlyDarkens) {
  // From flash_step 0 the first call lights nothing and moves to step 1, the start of the cycle.
  m.state.flash_step = 0;
  show(m, Control::stopper, Image::stoppiclight);
  butflash_Timer(m);
  EXPECT_TRUE(shows(m, Control::start, Image::startpicdark));
  EXPECT_TRUE(shows(m, Control::stopper, Image::stoppicdark));
  EXPECT_EQ(m.state.flash_step, 1);
}

TEST_F(ButtonLampsTest, StartFlashesSlowlyWhileAGameCanStart) {
  m.state.flash_step = 1;
  QString pattern;
  for (int i = 0; i < 12; ++i) {
    butflash_Timer(m);
    pattern += shows(m, Control::start, Image::startpiclight) ? u'L' : u'd';
  }
  // Twelve calls from step 1 make two whole cycles and leave flash_step back at 1.
  EXPECT_EQ(pattern, QStringLiteral("LLLdddLLLddd"));
  EXPECT_EQ(m.state.flash_step, 1);
}

TEST_F(ButtonLampsTest, StartStaysDarkWithoutCredits) {
  m.state.credits = 0;
  m.state.flash_step = 1;
  for (int i = 0; i < 12; ++i) {
    butflash_Timer(m);
    EXPECT_TRUE(shows(m, Control::start, Image::startpicdark));
  }
}

TEST_F(ButtonLampsTest, ASelectionFlashesStartButLightsItOnlyWhenEnabled) {
  m.state.credits = 0;
  // There are no credits, but three nudges with the skill-nudge timer running still make start
  // flash; whether the lamp lights depends on the control being enabled.
  m.state.nudges = 3;
  m.timers.enable(TimerId::skill_nudges);
  set_enabled(m, Control::start, false);
  m.state.flash_step = 1;
  butflash_Timer(m);
  EXPECT_TRUE(shows(m, Control::start, Image::startpicdark));
  set_enabled(m, Control::start, true);
  m.state.flash_step = 1;
  butflash_Timer(m);
  EXPECT_TRUE(shows(m, Control::start, Image::startpiclight));
}

TEST_F(ButtonLampsTest, HintsFlashFastOthersSlowHeldStaysLit) {
  m.state.hold_enabled = -1;
  // The first two reels match on the line, so their holds flash as hints, while the third gets the
  // slow flash.
  line("bell", "bell", "cherry");
  lamps("", "", "");
  m.state.flash_step = 1;
  const auto lamps_seen = hold_cycle();
  EXPECT_EQ(lamps_seen[0], QStringLiteral("LdLdLd"));
  EXPECT_EQ(lamps_seen[1], QStringLiteral("LdLdLd"));
  EXPECT_EQ(lamps_seen[2], QStringLiteral("LLLddd"));

  // A held reel's lamp stays lit on every step, even though the line no longer hints at it.
  m.state.held2 = -1;
  line("bell", "melon", "cherry");
  const auto with_hold = hold_cycle();
  EXPECT_EQ(with_hold[1], QStringLiteral("LLLLLL"));
  EXPECT_TRUE(shows(m, Control::cancelbutton, Image::cancelpicdark));
}

TEST_F(ButtonLampsTest, StreakLampsMakeHintsToo) {
  m.state.hold_enabled = -1;
  line("bell", "melon", "cherry");
  // The line holds three different symbols, so here the hints on reels 1 and 3 come only from
  // their lit streak lamps.
  lamps("red", "", "blue");
  m.state.flash_step = 1;
  const auto seen = hold_cycle();
  EXPECT_EQ(seen[0], QStringLiteral("LdLdLd"));
  EXPECT_EQ(seen[1], QStringLiteral("LLLddd"));
  EXPECT_EQ(seen[2], QStringLiteral("LdLdLd"));
}

TEST_F(ButtonLampsTest, CancelFlashesWhileSomethingIsHeld) {
  m.state.hold_enabled = -1;
  m.state.held3 = -1;
  m.state.flash_step = 1;
  butflash_Timer(m);
  EXPECT_TRUE(shows(m, Control::cancelbutton, Image::cancelpiclight));
  // Step 4 begins the dark half of the slow flash.
  m.state.flash_step = 4;
  butflash_Timer(m);
  EXPECT_TRUE(shows(m, Control::cancelbutton, Image::cancelpicdark));
}

TEST_F(ButtonLampsTest, HoldLampsGoDarkWhileTheReelsTurnButNudgeFacesStay) {
  m.state.hold_enabled = -1;
  // While reelspin2 runs, a lit hold lamp is darkened; with the timer off and nudges left, a lamp
  // showing the nudge face is left alone.
  m.timers.enable(TimerId::reelspin2);
  show(m, Control::hold1, Image::holdpiclight);
  m.state.flash_step = 1;
  butflash_Timer(m);
  EXPECT_TRUE(shows(m, Control::hold1, Image::holdpicdark));

  m.timers.disable(TimerId::reelspin2);
  m.state.nudges = 2;
  show(m, Control::hold1, Image::nudgepiclight);
  butflash_Timer(m);
  EXPECT_TRUE(shows(m, Control::hold1, Image::nudgepiclight));
}

// Leaving with a high score closes the machine to play while the name is
// taken; the lamps of the closed buttons must not invite a press, though
// holds and a held reel were on offer when the player left.
TEST_F(ButtonLampsTest, ThePlayLampsStayDarkBehindTheNameEntry) {
  MemoryStorage files;
  m.storage = &files;
  m.state.hold_enabled = -1;
  m.state.held2 = -1;
  m.state.bank = 30;
  m.timers.enable(TimerId::butflash);
  ASSERT_TRUE(run_until([&] { return shows(m, Control::hold1, Image::holdpiclight); }, 1000))
      << "the holds on offer flash before the player leaves";
  save_and_exit(m);
  ASSERT_TRUE(m.windows.entername.open);

  int flashes = 0;
  // Five cycles of six steps take 4500 ms, so 30 flasher ticks are expected, one every 150 ms;
  // after every tick, whichever timer fired, the play lamps must read dark.
  const int64_t end = m.timers.now() + 5 * 900;
  while (const std::optional<TimerId> ran = run_next_tick(m, end)) {
    // The comparison adds one only for a flasher tick.
    flashes += *ran == TimerId::butflash;
    SCOPED_TRACE(::testing::Message() << "at " << m.timers.now() << " ms");
    EXPECT_TRUE(shows(m, Control::start, Image::startpicdark));
    EXPECT_TRUE(shows(m, Control::cancelbutton, Image::cancelpicdark));
    for (int reel = 1; reel <= 3; ++reel) {
      EXPECT_TRUE(shows(m, hold_control(reel), Image::holdpicdark)) << "hold " << reel;
    }
  }
  EXPECT_EQ(flashes, 5 * 6) << "the flasher went on ticking";
}

TEST_F(ButtonLampsTest, StopFlashesDuringTheChoice) {
  m.timers.enable(TimerId::yes_no);
  m.state.flash_step = 1;
  butflash_Timer(m);
  EXPECT_TRUE(shows(m, Control::stopper, Image::stoppiclight));
  m.timers.disable(TimerId::yes_no);
  butflash_Timer(m);
  EXPECT_TRUE(shows(m, Control::stopper, Image::stoppicdark));
}

}  // namespace
}  // namespace zorvane
