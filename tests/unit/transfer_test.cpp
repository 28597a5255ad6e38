/*
 * Tests moving money from bank to credits. A transfer takes one pound and adds it as four credits,
 * one per 100 ms tick, and the pound leaves the bank on the fourth tick. The file also checks the
 * warnings on an empty bank, the three ways to ask for a transfer, the new-game reset and
 * decide_hold_offer. TransferTest stops butflash and Timer1 so they do not run while tests advance
 * time. balances sets bank and credits together.
 */
#include <gtest/gtest.h>

#include "machine/keyboard.h"
#include "machine/menu_commands.h"
#include "machine/player_input.h"
#include "machine_fixture.h"
#include "money/hold_offer.h"
#include "money/new_game.h"
#include "money/transfer.h"

namespace zorvane {
namespace {

using testing::MachineTest;

const QString kStartNew = QStringLiteral("You have no credits to insert!  Start a new game!");
const QString kContinue = QStringLiteral("You have no credits to insert!  Continue your game!");

class TransferTest : public MachineTest {
 protected:
  TransferTest() {
    m.timers.disable(TimerId::butflash);
    m.timers.disable(TimerId::Timer1);
    m.state.sound_setting = QStringLiteral("on");
  }
  void balances(float bank, float credits) {
    m.state.bank = bank;
    m.state.credits = credits;
  }
};

TEST_F(TransferTest, OnePoundBecomesFourCreditsOverFourTicks) {
  balances(3, 0);
  // The hold offer is decided once, with this draw: no offer.
  draws({2});
  transfer_to_credits(m);
  EXPECT_TRUE(is_enabled(m, Control::start));
  EXPECT_EQ(random.pending(), 0U);
  // Credits rise at 100, 200 and 300 ms, so at 399 ms there are three. The fourth credit and the
  // bank's drop come together at 400 ms, and the timer stops on the tick after.
  advance(399);
  EXPECT_EQ(m.state.credits, 3.0F);
  advance(1);
  EXPECT_EQ(m.state.bank, 2.0F);
  EXPECT_EQ(m.state.credits, 4.0F);
  EXPECT_EQ(out.sounds, QStringList(4, QStringLiteral("win2bank.wav")));
  EXPECT_EQ(out.displays.back(), QStringLiteral("\u00A32.00                 4   "));
  EXPECT_TRUE(m.timers.is_enabled(TimerId::banktocredits));
  advance(100);
  EXPECT_FALSE(m.timers.is_enabled(TimerId::banktocredits));
  EXPECT_EQ(m.state.transfer_step, 0);
  advance(1000);
  EXPECT_EQ(m.state.credits, 4.0F);
  EXPECT_EQ(m.state.hold_enabled, 0);
}

TEST_F(TransferTest, TheLastStepTakesOnlyTheDustThatIsLeft) {
  // Thirty 10p payout steps leave a £3 prize a few millionths short.
  float bank = 0;
  // The ASSERT proves that the float sum of thirty 0.10F steps lands below 3.0.
  for (int step = 0; step < 30; ++step) bank += 0.10F;
  ASSERT_LT(bank, 3.0F);
  balances(bank, 0);
  draws({2});
  // Each transfer runs five ticks. The last one takes only what is left, so the bank never goes
  // negative and ends at exactly 0 with 12 credits.
  for (int pound = 3; pound > 0; --pound) {
    transfer_to_credits(m);
    for (int tick = 0; tick < 5; ++tick) {
      advance(100);
      EXPECT_GE(m.state.bank, 0.0F) << pound;
    }
  }
  EXPECT_EQ(m.state.bank, 0.0F);
  EXPECT_EQ(m.state.credits, 12.0F);
  EXPECT_EQ(out.displays.back(), QStringLiteral("\u00A30.00                 12  "));
}

TEST_F(TransferTest, AnEmptyBankOnlyWarns) {
  struct Case {
    float bank;
    float credits;
    const QString* message;
  };
  // An empty bank includes 0.0000001F and, with credits 0.25, even 0.1. Zero credits bring the
  // "start a new game" text, positive credits the "continue" text, and negative credits no
  // message. Nothing moves, start stays off and no sound plays.
  for (const Case c :
       {Case{0, 0, &kStartNew}, Case{0, 12, &kContinue}, Case{0.0000001F, 0, &kStartNew},
        Case{0.1F, 0.25F, &kContinue}, Case{0, -1, nullptr}}) {
    out.messages.clear();
    balances(c.bank, c.credits);
    transfer_to_credits(m);
    advance(1000);
    if (c.message) {
      ASSERT_EQ(out.messages.size(), 1U) << c.bank << " " << c.credits;
      EXPECT_EQ(out.messages[0].first, MessageKind::warning);
      EXPECT_EQ(out.messages[0].second, *c.message);
    } else {
      EXPECT_TRUE(out.messages.empty());
    }
    EXPECT_EQ(m.state.bank, c.bank);
    EXPECT_EQ(m.state.credits, c.credits);
    EXPECT_FALSE(is_enabled(m, Control::start));
  }
  EXPECT_TRUE(out.sounds.isEmpty());
}

TEST_F(TransferTest, ASecondRequestDuringATransferAddsNothing) {
  balances(3, 5);
  transfer_to_credits(m);
  advance(250);
  // A request made 250 ms into a running transfer adds nothing. Bank 3 and credits 5 end at 2 and
  // 9, which is one pound only.
  transfer_to_credits(m);
  advance(2000);
  EXPECT_EQ(m.state.bank, 2.0F);
  EXPECT_EQ(m.state.credits, 9.0F);
}

TEST_F(TransferTest, ClickMenuAndKeyZeroAllTransfer) {
  // Bank 1 and credits 2 become 0 and 6 when one transfer completes within 500 ms.
  const auto transfers = [this](auto request) {
    balances(1, 2);
    request();
    advance(500);
    return m.state.credits == 6.0F && m.state.bank == 0.0F;
  };
  EXPECT_TRUE(transfers([this] { click(m, Control::transfer); }));
  EXPECT_TRUE(transfers([this] { menu_command(m, MenuCommand::inscoinmenu); }));
  EXPECT_TRUE(transfers([this] { Form_KeyDown(m, 48); }));
  EXPECT_FALSE(transfers([this] { Form_KeyDown(m, 65); }));
  set_enabled(m, Control::transfer, false);
  // With the transfer control disabled, key 48 moves nothing either, so the key follows the
  // control's enabled state.
  EXPECT_FALSE(transfers([this] { Form_KeyDown(m, 48); }));
}

TEST_F(TransferTest, NewGameRestoresTheBalancesOnly) {
  m.state.money_in = 140;
  m.state.held1 = -1;
  m.state.dont_hold = QStringLiteral("true");
  // Run twice, each new game gives 20 credits and an empty bank, whatever the balances were. It
  // also clears holds and resets dont_hold but keeps money_in.
  for (int twice = 0; twice < 2; ++twice) {
    balances(7, 3);
    menu_command(m, MenuCommand::newgame);
    EXPECT_EQ(out.displays.back(), QStringLiteral("\u00A30.00                 20  "));
  }
  EXPECT_EQ(m.state.credits, 20.0F);
  EXPECT_EQ(m.state.held1, 0);
  EXPECT_EQ(m.state.dont_hold, QStringLiteral("false"));
  EXPECT_EQ(m.state.money_in, 140.0F);
  EXPECT_TRUE(is_enabled(m, Control::start));
}

TEST_F(TransferTest, HoldsAreOfferedAtRandomAndAfterPairs) {
  struct Case {
    int draw;
    int16_t pair_holds;
    const char* line[3];
    bool offered;
  };
  // Draws 1 and 3 offer holds on a line with no pair. The other cases pin which lines and
  // pair_holds counts offer with draws 2, 5 and 6.
  const Case cases[] = {
      {1, 0, {"bell", "ybar", "melon"}, true},    {3, 0, {"bell", "ybar", "melon"}, true},
      {2, 0, {"pound", "pound", "melon"}, false}, {6, 1, {"pound", "bell", "pound"}, true},
      {6, 2, {"bell", "pound", "pound"}, true},   {6, 3, {"pound", "pound", "pound"}, false},
      {6, 1, {"cherry", "cherry", "bell"}, true}, {6, 2, {"cherry", "cherry", "bell"}, false},
      {6, 1, {"melon", "bell", "melon"}, true},   {5, 1, {"melon", "cherry", "pound"}, false},
  };
  for (const Case& c : cases) {
    m.state.hold_enabled = 0;
    m.state.pair_holds = c.pair_holds;
    m.state.line_symbol1 = QLatin1String(c.line[0]);
    m.state.line_symbol2 = QLatin1String(c.line[1]);
    m.state.line_symbol3 = QLatin1String(c.line[2]);
    draws({c.draw});
    decide_hold_offer(m);
    EXPECT_EQ(m.state.hold_enabled, c.offered ? -1 : 0)
        << c.draw << " " << c.pair_holds << " " << c.line[0] << c.line[1] << c.line[2];
  }
  // An offer already made stands.
  m.state.hold_enabled = -1;
  draws({6});
  decide_hold_offer(m);
  EXPECT_EQ(m.state.hold_enabled, -1);
}

}  // namespace
}  // namespace zorvane
