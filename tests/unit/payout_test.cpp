/*
 * Tests the payout after a win. pay sets up a prize as the ladder leaves it and runs cash_win to
 * its end. It then clears the recorded sounds and displays and runs newbonuswin, so texts and
 * sound counts cover only the transfer to the bank. transfer_tick moves one 10p step per call,
 * books it and charges drift or streak_pot for it. The tests check the rounding up of a pence
 * prize with a bonus, the texts shown, the sound counts and the state each step leaves.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "money/cash_ladder.h"
#include "money/payout.h"

namespace zorvane {
namespace {

using testing::GameTest;

class PayoutTest : public GameTest {
 protected:
  // A prize as the ladder hands it over: announced, lamps lit, the bonus
  // worked out.
  void pay(float prize, const char* kind = "") {
    m.state.win_amount = prize;
    m.state.last_win = prize;
    m.state.win_kind = QLatin1String(kind);
    m.state.anim_step = 0;
    m.state.bonus_amount = 0;
    // Start is turned off so the end of the payout can be seen to give it back.
    set_enabled(m, Control::start, false);
    m.timers.enable(TimerId::cash_win);
    run_until_off(TimerId::cash_win);
    out.sounds.clear();
    out.displays.clear();
    run_until_off(TimerId::newbonuswin);
  }

  // Display texts in order, each once even if shown on several ticks.
  QStringList texts() const {
    QStringList list;
    for (const QString& t : out.displays) {
      // Trimmed texts repeated on consecutive ticks are kept once.
      if (list.isEmpty() || list.last() != t.trimmed()) list << t.trimmed();
    }
    return list;
  }
};

TEST_F(PayoutTest, APrizeWithPenceIsRoundedUpToThePound) {
  // £1.60 gets a 40p bonus to reach £2.00, so win2bank sounds for twenty 10p steps plus five more.
  pay(1.6F);
  EXPECT_NEAR(m.state.bank, 2, 1e-4);
  EXPECT_NEAR(m.state.money_out, 82, 1e-3);
  EXPECT_NEAR(m.state.win_amount, 0, 0.05);
  EXPECT_EQ(m.state.bonus_amount, 0);
  const QStringList t = texts();
  EXPECT_TRUE(t.contains(QStringLiteral("40p BONUS WIN")));
  EXPECT_TRUE(t.contains(QStringLiteral("BONUS WIN")));
  QStringList count_up;
  for (const QString& text : t) {
    if (text.startsWith(QStringLiteral("YOU'VE WON \u00A3"))) count_up << text.mid(11);
  }
  // The count-up ends in 10p steps: £1.70, £1.80, £1.90, £2.00.
  EXPECT_EQ(count_up.mid(count_up.indexOf(QStringLiteral("\u00A31.70"))),
            (QStringList{QStringLiteral("\u00A31.70"), QStringLiteral("\u00A31.80"),
                         QStringLiteral("\u00A31.90"), QStringLiteral("\u00A32.00")}));
  EXPECT_EQ(sound_count("bonuswin.wav"), 2);
  EXPECT_EQ(sound_count("win.wav"), 1);
  EXPECT_EQ(sound_count("win2bank.wav"), 5 + 20);
  EXPECT_TRUE(is_enabled(m, Control::start));
  EXPECT_EQ(m.timers.interval(TimerId::newbonuswin), 100);
  EXPECT_EQ(m.state.payout_step, 1);
}

TEST_F(PayoutTest, AWholePoundPrizeSkipsTheBonus) {
  pay(3);
  EXPECT_NEAR(m.state.bank, 3, 1e-4);
  EXPECT_EQ(sound_count("bonuswin.wav"), 1);
  // £3 moves to the bank in thirty 10p steps.
  EXPECT_EQ(sound_count("win2bank.wav"), 30);
  const QStringList t = texts();
  EXPECT_FALSE(t.contains(QStringLiteral("BONUS WIN")));
  // The slide towards the bank starts eleven spaces away.
  EXPECT_TRUE(t.contains(QStringLiteral("\u00A30.00           \u00A33.00")));
  EXPECT_TRUE(is_enabled(m, Control::start));
}

TEST_F(PayoutTest, ABigBankMovesTheCountLeftWhileItBlinks) {
  m.state.bank = 9;
  pay(1);
  // £10.00 is six characters, so 16 spaces rather than 17 keep the count at cell 22.
  EXPECT_TRUE(texts().contains(QStringLiteral("\u00A310.00                20")));
}

TEST_F(PayoutTest, JackpotAndStreakPrizesGoOnToTheRepeatChance) {
  for (const char* kind : {"jackpot", "winstreak"}) {
    m.timers.disable(TimerId::start_repeatchance);
    // The jackpot pays 25 and the streak 4.
    pay(kind == std::string("jackpot") ? 25 : 4, kind);
    EXPECT_TRUE(running(TimerId::start_repeatchance)) << kind;
    EXPECT_FALSE(is_enabled(m, Control::start)) << kind;
  }
}

TEST_F(PayoutTest, TenPenceStepsChargeDriftUntilItIsSpent) {
  struct Case {
    float drift;
    float streak_pot;
    float drift_after;
    float pot_after;
  };
  // Drift 0.25 pays two steps, leaving 0.05, and the pot pays the other eight, 2 down to 1.2; with
  // both at zero, drift goes to -1; with 5 each, drift pays all ten.
  for (const Case c : {Case{0.25F, 2, 0.05F, 1.2F}, Case{0, 0, -1, 0}, Case{5, 5, 4, 5}}) {
    m.state.drift = c.drift;
    m.state.streak_pot = c.streak_pot;
    m.state.win_amount = 1;
    m.state.bank = 0;
    m.state.hopper = 0;
    for (int i = 0; i < 10; ++i) transfer_tick(m);
    EXPECT_NEAR(m.state.drift, c.drift_after, 1e-4) << c.drift;
    EXPECT_NEAR(m.state.streak_pot, c.pot_after, 1e-4) << c.drift;
    EXPECT_NEAR(m.state.bank, 1, 1e-4);
    EXPECT_NEAR(m.state.hopper, -1, 1e-4);
    EXPECT_EQ(m.state.win_amount, 0);
  }
}

TEST_F(PayoutTest, EveryTenPenceIsBooked) {
  m.state.money_in = 50;
  m.state.money_out = 40;
  m.state.win_amount = 0.1F;
  transfer_tick(m);
  EXPECT_FLOAT_EQ(m.state.money_out, 40.1F);
  // actual_percent is money_out over money_in times 100: 40.1 / 50 × 100 = 80.2.
  EXPECT_FLOAT_EQ(m.state.actual_percent, 40.1F / 50 * 100);
  EXPECT_EQ(out.sounds, QStringList{QStringLiteral("win2bank.wav")});
}

}  // namespace
}  // namespace zorvane
