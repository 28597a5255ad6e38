/*
 * Checks what pressing start does to a machine built by GameTest. A paid game takes a credit,
 * spreads the stake over the books and starts the first reel timer. Too few credits only darken
 * the button. Some cases call start_game or press_start directly, to test the pair-hold count and
 * the end of a nudge selection without a click.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "machine/player_input.h"
#include "money/credit_line.h"
#include "reels/game_start.h"

namespace zorvane {
namespace {

using testing::GameTest;

class GameStartTest : public GameTest {};

TEST_F(GameStartTest, PaidGameTakesACreditAndBooksTheStake) {
  const MachineState before = m.state;
  click(m, Control::start);
  const MachineState& s = m.state;
  EXPECT_FLOAT_EQ(s.credits, 19);
  EXPECT_FLOAT_EQ(s.money_in, before.money_in + 0.25F);
  // The 0.25 stake splits as 0.04 to the streak pot, 0.16 to drift and 0.05 to the house share,
  // which adds back up to 0.25.
  EXPECT_FLOAT_EQ(s.streak_pot, before.streak_pot + 0.04F);
  EXPECT_FLOAT_EQ(s.drift, before.drift + 0.16F);
  EXPECT_FLOAT_EQ(s.house_share, before.house_share + 0.05F);
  EXPECT_FLOAT_EQ(s.hopper, before.hopper + 0.25F);
  EXPECT_FLOAT_EQ(s.cashbox, before.cashbox);
  EXPECT_FLOAT_EQ(s.actual_percent, 80);
  EXPECT_FALSE(is_enabled(m, Control::start));
  EXPECT_TRUE(shows(m, Control::start, Image::startpiclight));
  EXPECT_TRUE(running(TimerId::reelspin1));
  EXPECT_EQ(s.like_it_due, QStringLiteral("false"));
  EXPECT_EQ(out.sounds, QStringList{QStringLiteral("start.wav")});
  EXPECT_EQ(out.displays.last().trimmed(), credit_line(m));
}

TEST_F(GameStartTest, AFullHopperSendsTheCoinToTheCashbox) {
  // At 125 the hopper takes no more, so the stake goes to the cashbox and the hopper stays at 125;
  // in the first test the fixture's 100 rose to 100.25.
  m.state.hopper = 125;
  click(m, Control::start);
  EXPECT_FLOAT_EQ(m.state.hopper, 125);
  EXPECT_FLOAT_EQ(m.state.cashbox, 0.25F);
}

TEST_F(GameStartTest, TheLastCreditIsPlayed) {
  m.state.credits = 1;
  click(m, Control::start);
  EXPECT_FLOAT_EQ(m.state.credits, 0);
  EXPECT_EQ(shown().trimmed(), QStringLiteral("\u00A30.00                 0"));
}

// Jackpot repeats leave quarters; the last part of a credit still plays a
// whole stake into the books but never leaves the count below zero.
TEST_F(GameStartTest, APartCreditPlaysItsLastGameDownToZero) {
  for (const float left : {0.75F, 0.5F, 0.25F}) {
    m.state.credits = left;
    const float money_in = m.state.money_in;
    set_enabled(m, Control::start, true);
    click(m, Control::start);
    EXPECT_FLOAT_EQ(m.state.credits, 0) << left;
    EXPECT_FLOAT_EQ(m.state.money_in, money_in + 0.25F) << left;
    // Each click disables start and starts the reel timer, so the timer is stopped here and start
    // is re-enabled at the top of the loop before the next part credit plays.
    m.timers.disable(TimerId::reelspin1);
  }
}

TEST_F(GameStartTest, WithoutCreditsOnlyTheButtonChanges) {
  // 0.1 is less than one 0.25 stake, so no game starts, though the press still clears win_kind.
  m.state.credits = 0.1F;
  m.state.win_kind = QStringLiteral("jackpot");
  const float money_in = m.state.money_in;
  click(m, Control::start);
  EXPECT_FALSE(is_enabled(m, Control::start));
  EXPECT_TRUE(shows(m, Control::start, Image::startpiclight));
  EXPECT_TRUE(m.state.win_kind.isEmpty());
  EXPECT_FLOAT_EQ(m.state.money_in, money_in);
  EXPECT_FALSE(running(TimerId::reelspin1));
  EXPECT_TRUE(out.sounds.isEmpty());
}

TEST_F(GameStartTest, NoDivisionByZeroWithNothingStaked) {
  m.state.money_in = 0;
  m.state.credits = 0;
  click(m, Control::start);
  EXPECT_FLOAT_EQ(m.state.actual_percent, 0);
}

TEST_F(GameStartTest, PairHoldRuleAtTheStart) {
  struct Case {
    int16_t h1, h2, h3;
    int16_t before;
    int16_t after;
  };
  // A hold value of -1 means held. Starting keeps pair_holds only when exactly two reels are held,
  // as in the last two cases; with none, one or three held it goes to zero.
  for (const Case c : {Case{-1, -1, -1, 2, 0}, Case{-1, 0, 0, 2, 0}, Case{0, 0, 0, 1, 0},
                       Case{-1, -1, 0, 2, 2}, Case{0, -1, -1, 1, 1}}) {
    m.state.held1 = c.h1;
    m.state.held2 = c.h2;
    m.state.held3 = c.h3;
    m.state.pair_holds = c.before;
    m.state.credits = 0;
    start_game(m);
    EXPECT_EQ(m.state.pair_holds, c.after) << c.h1 << c.h2 << c.h3 << " from " << c.before;
  }
}

TEST_F(GameStartTest, SelectionsEndOnStartInsteadOfAGame) {
  // Start closes a running skill_nudges selection instead of playing: nudges stay at 4, the hold
  // lamps go dark, addnudges takes over and no credit is spent.
  m.timers.enable(TimerId::skill_nudges);
  m.state.nudges = 4;
  press_start(m);
  EXPECT_FALSE(running(TimerId::skill_nudges));
  EXPECT_EQ(m.state.nudges, 4);
  EXPECT_TRUE(shows(m, Control::hold2, Image::holdpicdark));
  EXPECT_TRUE(running(TimerId::addnudges));
  EXPECT_FLOAT_EQ(m.state.credits, 20);

  m.timers.disable(TimerId::addnudges);
  m.timers.enable(TimerId::pseudo_nudges);
  set_enabled(m, Control::hold1, false);
  // With 5 queued as the next draw, ending the pseudo_nudges selection leaves 5 nudges, lights
  // hold3 and re-enables the hold1 button disabled above.
  draws({5});
  press_start(m);
  EXPECT_EQ(m.state.nudges, 5);
  EXPECT_TRUE(shows(m, Control::hold3, Image::holdpiclight));
  EXPECT_TRUE(is_enabled(m, Control::hold1));
  EXPECT_TRUE(running(TimerId::addnudges));
}

}  // namespace
}  // namespace zorvane
