/*
 * Maps each timer to its tick handler through one table laid out in the TimerId order, so a lookup
 * is a plain index with no search. The compile-time check over the table ids and kTimerCount ties
 * the table to the enum. A change to the timer list therefore has to be matched here before the
 * program builds.
 */
#include <array>

#include "core/enum_table.h"
#include "core/machine.h"
#include "core/splash.h"
#include "features/nudges.h"
#include "features/streak_feature.h"
#include "machine/start_up.h"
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

// The id is read only by the compile-time check; lookups go by position alone.
struct TimerRule {
  TimerId id;
  TimerHandler handler;
};

// One handler for each timer of the ground's table, in its order.
constexpr auto kHandlers = std::to_array<TimerRule>({
    {TimerId::ilikeit, ilikeit_Timer},
    {TimerId::newbonuswin, newbonuswin_Timer},
    {TimerId::dontholdany, dontholdany_Timer},
    {TimerId::letemspin, letemspin_Timer},
    {TimerId::init_timer, init_timer_Timer},
    {TimerId::butflash, butflash_Timer},
    {TimerId::cash_win, cash_win_Timer},
    {TimerId::start_repeatchance, start_repeatchance_Timer},
    {TimerId::yes_no, yes_no_Timer},
    {TimerId::yes_no2, yes_no2_Timer},
    {TimerId::spinreel1, spinreel1_Timer},
    {TimerId::spinreel2, spinreel2_Timer},
    {TimerId::spinreel3, spinreel3_Timer},
    {TimerId::start_winstreak, start_winstreak_Timer},
    {TimerId::redstreak, redstreak_Timer},
    {TimerId::bluestreak, bluestreak_Timer},
    {TimerId::mixedstreak, mixedstreak_Timer},
    {TimerId::banktocredits, banktocredits_Timer},
    {TimerId::reelspin1, reelspin1_Timer},
    {TimerId::reelspin2, reelspin2_Timer},
    {TimerId::reelspin3, reelspin3_Timer},
    {TimerId::skill_nudges, skill_nudges_Timer},
    {TimerId::pseudo_nudges, pseudo_nudges_Timer},
    {TimerId::nudgetimer, nudgetimer_Timer},
    {TimerId::addnudges, addnudges_Timer},
    {TimerId::start_spin_in, start_spin_in_Timer},
    {TimerId::Timer1, Timer1_Timer},
    {TimerId::percentagetimer, percentagetimer_Timer},
});
// Compilation stops here when the rows and the enum disagree, rather than a tick running the wrong
// handler.
static_assert(rows_follow_enum(kHandlers, &TimerRule::id, kTimerCount));

}  // namespace

// Every row shown names a handler, though run_next_tick still checks for none before calling it.
TimerHandler timer_handler(TimerId id) {
  return kHandlers[index_of(id)].handler;
}

}  // namespace zorvane
