/*
 * Checks the repeat chance that follows a win. An announcement blinks, then YES and NO alternate
 * on the display until the player presses stop or the machine stops by itself, and repeat_taken
 * records which word landed. The landed word can differ from the word shown at the press: streak
 * totals or the jackpot payout percentage decide it. offer sets up the state the
 * start_repeatchance timer begins from, and stop_on presses stop on a chosen word and runs until
 * the result is settled.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "machine/player_input.h"
#include "money/repeat_chance.h"

namespace zorvane {
namespace {

using testing::GameTest;

class RepeatChanceTest : public GameTest {
 protected:
  // offer puts the machine in the state a finished win leaves: a win kind, anim_step 0, start
  // disabled and the repeat chance timer running.
  void offer(const char* win_kind) {
    m.state.win_kind = QLatin1String(win_kind);
    m.state.anim_step = 0;
    set_enabled(m, Control::start, false);
    m.timers.enable(TimerId::start_repeatchance);
  }

  // Runs the announcement, then presses stop while `word` shows and runs
  // until the result has been settled.
  void stop_on(const char* word) {
    // It first waits for yes_no so that the word search below only matches text the choice itself
    // displays.
    ASSERT_TRUE(run_until([&] { return running(TimerId::yes_no); }));
    ASSERT_TRUE(run_until([&] { return m.state.display_text.contains(QLatin1String(word)); }));
    click(m, Control::stopper);
    // The settle can take longer than the default wait, so this allows up to 20000 ms for yes_no2
    // to start.
    ASSERT_TRUE(run_until([&] { return running(TimerId::yes_no2); }, 20000));
    run_until_off(TimerId::yes_no2);
  }

  // -1 in repeat_taken means YES landed.
  bool landed_yes() const { return m.state.repeat_taken == -1; }
};

// At 50 ms the sound has played and "* REPEAT *" shows. 100 ms later the display is blank, and
// eight 50 ms ticks after that the choice timer runs, stop is enabled, yesno.wav plays and the
// step is 0.
TEST_F(RepeatChanceTest, TheAnnouncementBlinksThenTheChoiceBegins) {
  offer("jackpot");
  advance(50);
  EXPECT_EQ(out.sounds, QStringList{QStringLiteral("repeat.wav")});
  EXPECT_EQ(shown().trimmed(), QStringLiteral("* REPEAT *"));
  advance(100);
  EXPECT_TRUE(shown().trimmed().isEmpty());
  advance(8 * 50);
  EXPECT_TRUE(running(TimerId::yes_no));
  EXPECT_TRUE(is_enabled(m, Control::stopper));
  EXPECT_EQ(out.sounds.last(), QStringLiteral("yesno.wav"));
  EXPECT_EQ(m.state.repeat_chance_step, 0);
}

// The total overrides the press: red 20 lands YES from a NO press, red 21.6 lands NO from a YES
// press, blue 12 lands YES and mixed 7.1 lands NO. A YES restarts the win streak, and every case
// returns stop_pressed to 0.
TEST_F(RepeatChanceTest, StreakTotalsAgainstTheirLimits) {
  struct Case {
    const char* kind;
    float total;
    const char* pressed_on;
    bool yes;
    const char* sound;
  };
  for (const Case c :
       {Case{"red", 20, "NO", true, "win.wav"}, Case{"red", 21.6F, "YES", false, "norepeat.wav"},
        Case{"blue", 12, "NO", true, "win.wav"},
        Case{"mixed", 7.1F, "YES", false, "norepeat.wav"}}) {
    // The streak timer is turned off before each case, so afterwards it runs only if this case
    // landed YES.
    m.timers.disable(TimerId::start_winstreak);
    m.state.streak_kind = QLatin1String(c.kind);
    m.state.streak_total = c.total;
    offer("winstreak");
    out.sounds.clear();
    stop_on(c.pressed_on);
    EXPECT_EQ(landed_yes(), c.yes) << c.kind << " " << c.total;
    EXPECT_TRUE(out.sounds.contains(QLatin1String(c.sound))) << c.kind << " " << c.total;
    EXPECT_EQ(running(TimerId::start_winstreak), c.yes);
    EXPECT_EQ(m.state.stop_pressed, 0);
  }
}

// The payout percentage decides the jackpot: 70 and -5 land YES, above 80 (80.1, 9999, 12000)
// lands NO, and exactly 80 lands on the word pressed.
TEST_F(RepeatChanceTest, JackpotBandsByPayoutPercentage) {
  struct Case {
    float percent;
    const char* pressed_on;
    bool yes;
  };
  for (const Case c : {Case{70, "NO", true}, Case{80, "NO", false}, Case{80, "YES", true},
                       Case{80.1F, "YES", false}, Case{9999, "YES", false}, Case{-5, "NO", true},
                       Case{12000, "YES", false}}) {
    m.timers.disable(TimerId::newbonuswin);
    m.state.actual_percent = c.percent;
    offer("jackpot");
    stop_on(c.pressed_on);
    EXPECT_EQ(landed_yes(), c.yes) << c.percent << " pressed on " << c.pressed_on;
  }
}

// The repeat takes 0.25 from 20, leaving 19.75, which the display ends with. newbonuswin then pays
// 25 again into the bank and offers another repeat chance, with start still disabled.
TEST_F(RepeatChanceTest, AJackpotRepeatCostsAQuarterCreditAndPaysAgain) {
  m.state.actual_percent = 50;
  m.state.credits = 20;
  offer("jackpot");
  stop_on("NO");
  EXPECT_FLOAT_EQ(m.state.credits, 19.75F);
  EXPECT_FLOAT_EQ(m.state.win_amount, 25);
  EXPECT_TRUE(running(TimerId::newbonuswin));
  EXPECT_TRUE(m.state.display_text.endsWith(QStringLiteral(" 19.75 ")));
  run_until_off(TimerId::newbonuswin);
  EXPECT_NEAR(m.state.bank, 25, 1e-3);
  EXPECT_TRUE(running(TimerId::start_repeatchance));
  EXPECT_FALSE(is_enabled(m, Control::start));
}

// Credits of 0.1 and 0 both end at 0, so the cost is capped at what is left and cannot go
// negative, and the win is still paid.
TEST_F(RepeatChanceTest, ARepeatTakesNoMoreThanTheCreditsLeft) {
  m.state.actual_percent = 50;
  for (const float left : {0.1F, 0.0F}) {
    m.timers.disable(TimerId::newbonuswin);
    m.state.credits = left;
    offer("jackpot");
    stop_on("NO");
    EXPECT_FLOAT_EQ(m.state.credits, 0) << left;
    EXPECT_TRUE(running(TimerId::newbonuswin)) << left;
  }
}

// Landing NO on a red streak stops redstreak, zeroes the step and the total, lights all nine grid
// lamps slight, clears the win kind, enables start, disables stop and shows £0.00.
TEST_F(RepeatChanceTest, NoEndsTheStreakAndGivesStartBack) {
  m.state.streak_kind = QStringLiteral("red");
  m.state.streak_total = 30;
  m.state.streak_step = 17;
  m.timers.enable(TimerId::redstreak);
  offer("winstreak");
  stop_on("YES");
  EXPECT_FALSE(running(TimerId::redstreak));
  EXPECT_EQ(m.state.streak_step, 0);
  for (int lamp = 1; lamp <= 9; ++lamp) EXPECT_TRUE(shows(m, grid_control(lamp), Image::slight));
  EXPECT_TRUE(is_enabled(m, Control::start));
  EXPECT_FALSE(is_enabled(m, Control::stopper));
  EXPECT_EQ(m.state.streak_total, 0);
  EXPECT_TRUE(m.state.win_kind.isEmpty());
  EXPECT_EQ(shown().trimmed().left(5), QStringLiteral("\u00A30.00"));
}

TEST_F(RepeatChanceTest, WithoutAStopTheMachineStopsItselfAfter170Ticks) {
  m.state.actual_percent = 90;
  offer("jackpot");
  ASSERT_TRUE(run_until([&] { return running(TimerId::yes_no); }));
  const int64_t start = m.timers.now();
  ASSERT_TRUE(run_until([&] { return running(TimerId::yes_no2); }, 30000));
  // 170 ticks of 100 ms is 17000 ms, and up to 172 ticks are allowed. At 90 percent, above the 80
  // band, the unpressed choice lands NO.
  EXPECT_GE(m.timers.now() - start, 170 * 100);
  EXPECT_LE(m.timers.now() - start, 172 * 100);
  run_until_off(TimerId::yes_no2);
  EXPECT_FALSE(landed_yes());
}

TEST_F(RepeatChanceTest, TheTimeOutCountContinuesIntoTheNextChance) {
  m.state.actual_percent = 90;
  // With 160 ticks already counted, only about 10 remain, which the test checks as at most 1200
  // ms.
  m.state.repeat_ticks = 160;
  offer("jackpot");
  ASSERT_TRUE(run_until([&] { return running(TimerId::yes_no); }));
  const int64_t start = m.timers.now();
  ASSERT_TRUE(run_until([&] { return running(TimerId::yes_no2); }, 30000));
  EXPECT_LE(m.timers.now() - start, 12 * 100);
}

// The win kind winstreak selects the streak rules: red 25 lands NO even though 10 percent would
// give YES under the jackpot bands.
TEST_F(RepeatChanceTest, AStreakJackpotPrizeKeepsTheStreakRules) {
  m.state.streak_kind = QStringLiteral("red");
  m.state.streak_total = 25;
  m.state.actual_percent = 10;  // the jackpot band would say YES
  offer("winstreak");
  stop_on("YES");
  EXPECT_FALSE(landed_yes());
}

// Outside a choice, a stop click records no press and leaves the stopper enabled.
TEST_F(RepeatChanceTest, StopOutsideTheChoiceDoesNothing) {
  set_enabled(m, Control::stopper, true);
  click(m, Control::stopper);
  EXPECT_EQ(m.state.stop_pressed, 0);
  EXPECT_TRUE(is_enabled(m, Control::stopper));
}

}  // namespace
}  // namespace zorvane
