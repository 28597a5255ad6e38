/*
 * Pays a prize one timer tick at a time. newbonuswin_Timer acts on the band that payout_step falls
 * in and then adds one to it. Steps 1–28 show YOU'VE WON, 29–47 flash the bonus and 48–64 count
 * the prize up. Steps 65–72 slide it towards the bank, 74–75 repeat transfer ticks, 76–90 flash
 * the credits and 91 finishes. Steps with no branch, such as 4, 5 and 73, are pauses of one tick.
 */
#include "money/payout.h"

#include "core/machine.h"
#include "money/actual_percent.h"
#include "money/cash_ladder.h"
#include "money/credit_line.h"
#include "money/currency.h"
#include "money/game_announcements.h"
#include "presentation/display.h"
#include "presentation/sound.h"
#include "text/number_text.h"

namespace zorvane {

namespace {

// The prize on its way to the bank, `gap` spaces from the bank figure.
void show_slide(Machine& m, int gap) {
  show_composed(m, [&m, gap](DisplayLine& line) {
    append_money_text(m, line, m.state.bank);
    append_spaces(line, gap);
    append_money_text(m, line, m.state.win_amount);
  });
}

QString you_have_won() {
  return QStringLiteral("     YOU'VE WON ");
}

// YOU'VE WON and the prize, put together on the stack: every other tick of
// the prize's show writes it anew.
void show_won_sum(Machine& m) {
  show_composed(m, [&m](DisplayLine& line) {
    append_text(line, you_have_won());
    append_money_text(m, line, m.state.win_amount);
  });
}

// Each tick of a payout moves ten pence from the machine to the bank.
constexpr float kPayoutStep = 0.10F;

// Slide positions of steps 65 to 72; the gap narrows towards the bank.
constexpr int kSlideGaps[] = {11, 10, 9, 8, 7, 6, 5, 3};

// Sets payout_step to 0 so that the caller's closing increment leaves it at 1, ready for the next
// payout. The interval goes back to 100 before the timer stops. A jackpot or streak win then takes
// start away again and hands over to the repeat chance.
void finish_payout(Machine& m) {
  MachineState& s = m.state;
  s.payout_step = 0;
  m.timers.set_interval(TimerId::newbonuswin, 100);
  m.timers.disable(TimerId::newbonuswin);
  set_enabled(m, Control::start, true);
  if (s.win_kind == QLatin1String("jackpot") || s.win_kind == QLatin1String("winstreak")) {
    announce_repeat_offered(
        m, s.win_kind == QLatin1String("jackpot") ? RepeatFeature::jackpot : RepeatFeature::streak);
    m.timers.enable(TimerId::start_repeatchance);
    set_enabled(m, Control::start, false);
  }
}

}  // namespace

void transfer_tick(Machine& m) {
  MachineState& s = m.state;
  // Cleared so that a later payout skips the bonus band unless something sets it again.
  s.bonus_amount = 0;
  play_sound(m, QStringLiteral("win2bank.wav"));
  s.win_amount -= kPayoutStep;
  // Each 10p is charged to drift, unless drift is at 10p or less while the streak pot still holds
  // money; then the streak pot pays.
  if (s.drift <= 0.1F && s.streak_pot > 0) {
    s.streak_pot -= kPayoutStep;
  } else {
    s.drift -= kPayoutStep;
  }
  s.bank += kPayoutStep;
  announce_payout_step(m, kPayoutStep);
  s.hopper -= kPayoutStep;
  s.money_out += kPayoutStep;
  update_actual_percent(m);
  // Repeated 0.10 subtractions can pass below zero, so the prize is clamped before it is shown.
  if (s.win_amount < 0) s.win_amount = 0;
  show_slide(m, 2);
}

void newbonuswin_Timer(Machine& m) {
  MachineState& s = m.state;
  const int step = s.payout_step;
  if (step == 1 || step == 2) {
    show_text(m, QStringLiteral("     YOU'VE WON _ __"));
  } else if (step == 3) {
    show_text(m, QStringLiteral("     YOU'VE WON = =="));
    play_sound(m, QStringLiteral("win.wav"));
  } else if (step >= 6 && step <= 28) {
    if (step % 2 == 0) {
      m.timers.set_interval(TimerId::newbonuswin, 50);
      show_won_sum(m);
    } else {
      show_text(m, you_have_won());
    }
  } else if (step >= 29 && step <= 47) {
    if (step % 2 == 1) {
      // With no bonus it jumps to the slide; returning here skips the increment, so the next tick
      // runs step 65.
      if (s.bonus_amount == 0) {
        s.payout_step = 65;
        return;
      }
      if (step == 29) play_sound(m, QStringLiteral("bonuswin.wav"));
      show_composed(m, [&s](DisplayLine& line) {
        append_text(line, QStringLiteral("      %1p BONUS WIN")
                              .arg(pence_of(s.bonus_amount), 2, 10, QLatin1Char('0')));
      });
    } else {
      show_text(m, QStringLiteral("          BONUS WIN"));
    }
  } else if (step >= 48 && step <= 64) {
    if (step % 2 == 0) {
      m.timers.set_interval(TimerId::newbonuswin, 80);
      show_won_sum(m);
      play_sound(m, QStringLiteral("win2bank.wav"));
    } else if (pence_of(s.win_amount) == 0) {
      // When the prize has no pence left, the next tick runs step 66, because the closing
      // increment follows. The interval stays at the 80 set on the even steps.
      s.payout_step = 65;
    } else {
      // Odd steps raise the prize by 10p until pence_of reports no pence left.
      s.win_amount += 0.10F;
    }
  } else if (step >= 65 && step <= 72) {
    if (step == 65) m.timers.set_interval(TimerId::newbonuswin, 80);
    show_slide(m, kSlideGaps[step - 65]);
  } else if (step == 74) {
    show_slide(m, 2);
    m.timers.set_interval(TimerId::newbonuswin, 40);
  } else if (step == 75) {
    transfer_tick(m);
    // Setting 74 makes the next tick run 75 again, so transfers repeat until 5p or less remains.
    // The 0.05 threshold ends the loop even when the float total sits a hair above zero.
    s.payout_step = s.win_amount > 0.05F ? 74 : 75;
  } else if (step >= 76 && step <= 90) {
    if (step % 2 == 0) {
      m.timers.set_interval(TimerId::newbonuswin, 50);
      show_credit_line(m, s.bank >= 10 ? 16 : 17);
    } else {
      if (step == 77) play_sound(m, QStringLiteral("bonuswin.wav"));
      show_composed(m, [&s](DisplayLine& line) {
        append_spaces(line, 22);
        append_plain_number(line, s.credits);
      });
    }
  } else if (step == 91) {
    finish_payout(m);
  }
  ++s.payout_step;
}

}  // namespace zorvane
