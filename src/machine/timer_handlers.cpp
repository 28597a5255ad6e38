#include <array>

#include "core/machine.h"
#include "core/splash.h"
#include "features/nudges.h"
#include "features/streak_feature.h"
#include "machine/boot_sequence.h"
#include "machine/ticks.h"
#include "money/cash_ladder.h"
#include "money/payout.h"
#include "money/repeat_chance.h"
#include "money/statistics.h"
#include "money/transfer.h"
#include "presentation/button_lamps.h"
#include "presentation/message_animations.h"
#include "reels/game_start.h"
#include "reels/reel_spin.h"
#include "reels/streak_spin.h"

namespace zorvane {

namespace {

constexpr std::array<TimerHandler, kTimerCount> make_handler_table() {
  std::array<TimerHandler, kTimerCount> table{};
  const auto set = [&table](TimerId id, TimerHandler handler) { table[index_of(id)] = handler; };
  set(TimerId::ilikeit, ilikeit_Timer);
  set(TimerId::newbonuswin, newbonuswin_Timer);
  set(TimerId::dontholdany, dontholdany_Timer);
  set(TimerId::letemspin, letemspin_Timer);
  set(TimerId::cash_win, cash_win_Timer);
  set(TimerId::reelspin1, reelspin1_Timer);
  set(TimerId::reelspin2, reelspin2_Timer);
  set(TimerId::reelspin3, reelspin3_Timer);
  set(TimerId::skill_nudges, skill_nudges_Timer);
  set(TimerId::pseudo_nudges, pseudo_nudges_Timer);
  set(TimerId::nudgetimer, nudgetimer_Timer);
  set(TimerId::addnudges, addnudges_Timer);
  set(TimerId::start_spin_in, start_spin_in_Timer);
  set(TimerId::start_repeatchance, start_repeatchance_Timer);
  set(TimerId::yes_no, yes_no_Timer);
  set(TimerId::yes_no2, yes_no2_Timer);
  set(TimerId::spinreel1, spinreel1_Timer);
  set(TimerId::spinreel2, spinreel2_Timer);
  set(TimerId::spinreel3, spinreel3_Timer);
  set(TimerId::start_winstreak, start_winstreak_Timer);
  set(TimerId::redstreak, redstreak_Timer);
  set(TimerId::bluestreak, bluestreak_Timer);
  set(TimerId::mixedstreak, mixedstreak_Timer);
  set(TimerId::butflash, butflash_Timer);
  set(TimerId::percentagetimer, percentagetimer_Timer);
  set(TimerId::init_timer, init_timer_Timer);
  set(TimerId::banktocredits, banktocredits_Timer);
  set(TimerId::Timer1, Timer1_Timer);
  return table;
}

constexpr std::array<TimerHandler, kTimerCount> kHandlers = make_handler_table();

}  // namespace

TimerHandler timer_handler(TimerId id) {
  return kHandlers[index_of(id)];
}

}  // namespace zorvane
