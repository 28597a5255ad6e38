/*
 * Runs the repeat chance as three timers in turn. start_repeatchance flashes REPEAT for ten ticks
 * and then enables yes_no. yes_no alternates NO and YES until a stop is accepted, and yes_no2
 * holds the result for twenty ticks before settle_repeat acts on it. press_stop only marks the
 * stop, and the next yes_no tick decides whether it counts.
 */
#include "money/repeat_chance.h"

#include <algorithm>
#include <cmath>

#include "core/machine.h"
#include "features/streak_grid.h"
#include "money/credit_line.h"
#include "money/game_announcements.h"
#include "money/pay_table.h"
#include "presentation/display.h"
#include "presentation/sound.h"

namespace zorvane {

namespace {

constexpr QStringView kShowingNo(u"        * REPEAT *    NO");
constexpr QStringView kShowingYes(u" YES    * REPEAT *");
constexpr QStringView kRepeat(u"        * REPEAT *");

// now means the choice may end on this tick; a null sound plays nothing.
struct Ending {
  bool now = false;
  const char* sound = nullptr;
};

// Streak: a total up to the colour's limit ends only on YES (choice 2) and a total above it only
// on NO (choice 1). For example, a blue streak at £12.00 ends on YES and at £12.10 on NO. Jackpot:
// a percentage up to 70 ends on YES, up to 80 ends at once on whatever shows, and above 80 ends on
// NO. Any other win kind never ends here.
Ending decide(const Machine& m) {
  const MachineState& s = m.state;
  const int16_t choice = s.repeat_choice;
  if (s.win_kind == QLatin1String("winstreak")) {
    const StreakPrizes* streak = streak_prizes(s.streak_kind);
    if (streak == nullptr) return {};
    const float limit = pounds(streak->limit_pence);
    if (s.streak_total >= 0 && s.streak_total <= limit) return {choice == 2, "win.wav"};
    if (s.streak_total > limit) return {choice == 1, "norepeat.wav"};
    return {};
  }
  if (s.win_kind == QLatin1String("jackpot")) {
    const float p = s.actual_percent;
    // A percentage below 0 or above 9999 only comes from damaged books; it
    // joins the nearest band so the choice always ends.
    if (p <= 70) return {choice == 2, nullptr};
    if (p <= 80) return {true, nullptr};
    return {choice == 1, "norepeat.wav"};
  }
  return {};
}

void end_of_feature(Machine& m) {
  MachineState& s = m.state;
  show_credit_line(m);
  s.streak_total = 0;
  set_enabled(m, Control::stopper, false);
  set_enabled(m, Control::start, true);
  s.win_kind.clear();
}

}  // namespace

void start_repeatchance_Timer(Machine& m) {
  MachineState& s = m.state;
  const int step = s.repeat_chance_step;
  if (step == 10) {
    m.timers.enable(TimerId::yes_no);
    m.timers.disable(TimerId::start_repeatchance);
    s.repeat_chance_step = 0;
    set_enabled(m, Control::stopper, true);
    play_sound(m, QStringLiteral("yesno.wav"));
    return;
  }
  if (step == 0) play_sound(m, QStringLiteral("repeat.wav"));
  // Tick 0 and the odd ticks show REPEAT, while the even ticks 2–8 blank it, so it flashes.
  if (step >= 0 && step <= 9) show_text(m, step % 2 == 0 && step != 0 ? QStringView() : kRepeat);
  ++s.repeat_chance_step;
}

void yes_no_Timer(Machine& m) {
  MachineState& s = m.state;
  set_enabled(m, Control::stopper, true);
  if (s.stop_pressed == -1) {
    // A stop counts only when decide agrees. The answer then kept is the one shown on the previous
    // tick, because the choice is not advanced.
    if (const Ending ending = decide(m); ending.now) {
      m.timers.disable(TimerId::yes_no);
      m.timers.enable(TimerId::yes_no2);
      if (ending.sound != nullptr) play_sound(m, QLatin1String(ending.sound));
      return;
    }
  }
  // repeat_choice cycles 1, 2, 1: a choice of 1 is NO (repeat_taken 0) and 2 is YES (repeat_taken
  // -1).
  ++s.repeat_choice;
  if (s.repeat_choice > 2) s.repeat_choice = 1;
  if (s.repeat_choice == 1) {
    s.repeat_taken = 0;
    show_text(m, kShowingNo);
  } else {
    s.repeat_taken = -1;
    show_text(m, kShowingYes);
  }
  ++s.repeat_ticks;
  // After 170 ticks a stop is made on the player's behalf, so the choice ends on the first tick
  // decide allows.
  if (s.repeat_ticks == 170) {
    set_enabled(m, Control::stopper, false);
    s.repeat_ticks = 0;
    s.stop_pressed = -1;
  }
}

void yes_no2_Timer(Machine& m) {
  MachineState& s = m.state;
  if (s.repeat_taken == -1) {
    show_text(m, kShowingYes);
  } else if (s.repeat_taken == 0) {
    show_text(m, kShowingNo);
  }
  ++s.anim_step;
  if (s.anim_step == 20) {
    s.anim_step = 0;
    m.timers.disable(TimerId::yes_no2);
    settle_repeat(m);
  }
}

// A jackpot YES charges 25p, sets the prize to £25 and restarts the payout, whose step
// finish_payout left at 1. A streak YES restarts the streak spin. A NO stops the chase timers and
// clears the grid. Every path clears stop_pressed for the next offer.
void settle_repeat(Machine& m) {
  MachineState& s = m.state;
  const bool yes = s.repeat_taken == -1;
  if (s.win_kind == QLatin1String("jackpot")) {
    announce_repeat_decided(m, RepeatFeature::jackpot, yes);
    if (yes) {
      // A player with less than the quarter left is not put in debt.
      s.credits = std::max(s.credits - 0.25F, 0.0F);
      show_credit_line(m);
      s.win_amount = 25;
      m.timers.enable(TimerId::newbonuswin);
    } else {
      end_of_feature(m);
    }
  } else if (s.win_kind == QLatin1String("winstreak")) {
    announce_repeat_decided(m, RepeatFeature::streak, yes);
    if (yes) {
      m.timers.enable(TimerId::start_winstreak);
    } else {
      for (TimerId chase : {TimerId::redstreak, TimerId::bluestreak, TimerId::mixedstreak}) {
        m.timers.disable(chase);
      }
      s.streak_step = 0;
      clear_streak_grid(m);
      end_of_feature(m);
    }
  }
  s.stop_pressed = 0;
}

void press_stop(Machine& m) {
  // Ignored outside the YES/NO flash, so a stray press cannot end a later choice early.
  if (!m.timers.is_enabled(TimerId::yes_no)) return;
  m.state.stop_pressed = -1;
  set_enabled(m, Control::stopper, false);
}

}  // namespace zorvane
