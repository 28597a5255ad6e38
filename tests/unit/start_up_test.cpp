/*
 * Tests start-up. Form_Load lights the cabinet's controls, resets a few play fields and loads a
 * saved game and high score table into the machine state. Software_Form_Load sets the version and
 * starts a splash timer that hands over once. The fixture's game and score table differ from the
 * fresh defaults, so a test can tell loaded values from leftovers. Each test arranges the machine
 * and then calls the load function itself.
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

class StartUpTest : public MachineTest {
 protected:
  // Sound off and reel speed 2 are not the defaults, so the menu check marks show whether they
  // came from this data.
  StartUpTest() {
    game.money_in = 250.5F;
    game.drift = 17;
    game.reel_pos1 = 7;
    game.reel_pos2 = 13;
    game.reel_pos3 = 2;
    game.reel_speed = 2;
    game.sound_setting = QStringLiteral("off");
    game.saved_text = QStringLiteral("kept");
    game.saved_word = 9;
    scores.values[0] = 40;
    scores.names[0] = QStringLiteral("ANN         ");
  }

  GameData game = fresh_game_data();
  HighScoreTable scores = empty_high_score_table();
};

TEST_F(StartUpTest, LightsTheCabinetAndLoadsTheSavedMachine) {
  // These stale play values are set before loading and must be replaced: credits with 20, held2
  // with 0 and dont_hold with "false".
  m.state.credits = 3;
  m.state.held2 = -1;
  m.state.dont_hold = QStringLiteral("true");
  Form_Load(m, game, scores);

  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(shows(m, hold_control(n), Image::holdpicdark));
  for (int n = 1; n <= 9; ++n) EXPECT_TRUE(shows(m, grid_control(n), Image::slight));
  for (Image cell : m.panel.cells) EXPECT_EQ(cell, Image::none);
  EXPECT_TRUE(shows(m, Control::nudgenow, Image::nudgenowpiclight));
  EXPECT_TRUE(shows(m, Control::nudgepanel, Image::nudge0));
  EXPECT_TRUE(shows(m, Control::cancelbutton, Image::cancelpicdark));
  EXPECT_TRUE(shows(m, Control::stopper, Image::stoppicdark));
  EXPECT_TRUE(shows(m, Control::start, Image::startpicdark));
  EXPECT_TRUE(shows(m, Control::cash1, Image::cash1light));
  EXPECT_TRUE(shows(m, Control::cash6, Image::cash6light));
  EXPECT_TRUE(shows(m, Control::cash11, Image::cash11light));
  EXPECT_FALSE(is_enabled(m, Control::start));

  const MachineState& s = m.state;
  EXPECT_EQ(s.credits, 20.0F);
  EXPECT_EQ(s.held2, 0);
  EXPECT_EQ(s.dont_hold, QStringLiteral("false"));
  EXPECT_EQ(game_data_of(s), game);
  EXPECT_EQ(high_score_table_of(s), scores);

  // The reel picture and the line symbols expected here come from reel positions 7, 13 and 2 in
  // the fixture's game.
  EXPECT_TRUE(shows(m, Control::reel1, Image::mps));
  EXPECT_EQ(s.line_symbol2, QStringLiteral("melon"));
  EXPECT_EQ(s.line_symbol3, QStringLiteral("pound"));

  EXPECT_TRUE(m.panel.checked(MenuCheck::soundoff));
  EXPECT_FALSE(m.panel.checked(MenuCheck::soundon));
  EXPECT_TRUE(m.panel.checked(MenuCheck::sre));
  EXPECT_FALSE(m.panel.checked(MenuCheck::fre));
  EXPECT_TRUE(m.timers.is_enabled(TimerId::init_timer));
}

TEST_F(StartUpTest, OnlyTheExactSoundAndKnownSpeedsGetCheckMarks) {
  // "ON" differs in case, so sound off stays checked; speed 7 matches no menu entry, so no speed
  // is checked, but the value itself is kept.
  game.sound_setting = QStringLiteral("ON");
  game.reel_speed = 7;
  Form_Load(m, game, scores);
  EXPECT_TRUE(m.panel.checked(MenuCheck::soundoff));
  for (MenuCheck speed : {MenuCheck::fre, MenuCheck::sre, MenuCheck::rre}) {
    EXPECT_FALSE(m.panel.checked(speed));
  }
  EXPECT_EQ(m.state.reel_speed, 7);
}

TEST_F(StartUpTest, TheSplashSetsTheVersionAndHandsOverAfterThirtyFiveTicks) {
  Software_Form_Load(m);
  EXPECT_EQ(m.state.version_number, 1.13F);
  // The splash ends at exactly 3500 ms, on its 35th tick, so 3499 ms must leave it running; the
  // further 1000 ms shows it does not end again.
  advance(3499);
  EXPECT_EQ(out.splash_ends, 0);
  EXPECT_TRUE(m.timers.is_enabled(TimerId::Timer1));
  advance(1);
  EXPECT_EQ(out.splash_ends, 1);
  EXPECT_EQ(m.state.splash_ticks, 35);
  EXPECT_FALSE(m.timers.is_enabled(TimerId::Timer1));
  advance(1000);
  EXPECT_EQ(out.splash_ends, 1);
}

}  // namespace
}  // namespace zorvane
