#include "machine/counter_ranges.h"

#include <limits>
#include <utility>

#include "core/splash.h"
#include "presentation/display.h"
#include "reels/reel_strip.h"

namespace zorvane {

namespace {

using S = MachineState;

constexpr int16_t kStrip = kStripLength;
constexpr int16_t kCells = kDisplayWidth;
constexpr int16_t kNo = 0;
constexpr int16_t kYes = -1;

// Each step counter runs up to the step at which its handler starts again;
// the handler sets it back before the tick ends, so that step itself is
// never seen (transfer_step 5, repeat_ticks 170, flash_step 7, ...).
constexpr std::array<CounterRange, kCounterRangeCount> kRanges{{
    {"init_step", &S::init_step, 0, 80, false},
    // Shared: reel spins 1 to 9, the ladder announcement 0 to 50, the
    // repeat result 0 to 20.
    {"anim_step", &S::anim_step, 0, 50, false},
    {"reel_speed", &S::reel_speed, 1, 3, true},
    // Carried through game.dat and never read, so any value is as good.
    {"saved_word", &S::saved_word, std::numeric_limits<int16_t>::min(),
     std::numeric_limits<int16_t>::max(), true},
    {"reel_pos1", &S::reel_pos1, 1, kStrip, true},
    {"reel_pos2", &S::reel_pos2, 1, kStrip, true},
    {"reel_pos3", &S::reel_pos3, 1, kStrip, true},
    {"spin_in_step", &S::spin_in_step, 0, 12, false},
    {"transfer_step", &S::transfer_step, 0, 4, false},
    {"payout_step", &S::payout_step, 0, 91, false},
    {"repeat_chance_step", &S::repeat_chance_step, 0, 10, false},
    {"repeat_choice", &S::repeat_choice, 0, 2, false},
    {"repeat_taken", &S::repeat_taken, kYes, kNo, false},
    {"stop_pressed", &S::stop_pressed, kYes, kNo, false},
    {"repeat_ticks", &S::repeat_ticks, 0, 169, false},
    {"held1", &S::held1, kYes, kNo, false},
    {"held2", &S::held2, kYes, kNo, false},
    {"held3", &S::held3, kYes, kNo, false},
    {"hold_enabled", &S::hold_enabled, kYes, kNo, false},
    {"pair_holds", &S::pair_holds, 0, 3, false},
    {"nudges", &S::nudges, 0, 5, false},
    {"nudge_pick", &S::nudge_pick, 0, 3, false},
    {"nudge_mode", &S::nudge_mode, 0, 3, false},
    {"addnudge_step", &S::addnudge_step, 0, 5, false},
    {"nudge_step", &S::nudge_step, 0, 8, false},
    {"nudge_flash_step", &S::nudge_flash_step, 0, 5, false},
    {"streak_pick", &S::streak_pick, 0, 11, false},
    {"winstreak_step", &S::winstreak_step, 0, 20, false},
    {"streak_step", &S::streak_step, 0, 50, false},
    {"display_cell", &S::display_cell, 0, kCells, false},
    // The typed messages run to 72, I LIKE IT to 44.
    {"message_step", &S::message_step, 0, 72, false},
    {"flash_step", &S::flash_step, 0, 6, false},
    {"exit_pending", &S::exit_pending, 0, 1, false},
    {"splash_ticks", &S::splash_ticks, 0, kSplashTicks, false},
}};

// Every tick of a soak comes here: one pass over the table unrolled at
// compile time, without branches, to see whether anything at all is
// outside; the slow look for what comes after.
template <std::size_t... I>
bool any_outside(const MachineState& s, std::index_sequence<I...>) {
  return (0U | ... |
          (static_cast<unsigned>(s.*kRanges[I].field < kRanges[I].lowest) |
           static_cast<unsigned>(s.*kRanges[I].field > kRanges[I].highest))) != 0;
}

std::string outside(const CounterRange& r, int16_t value) {
  return std::string(r.name) + " is " + std::to_string(value) + ", outside " +
         std::to_string(r.lowest) + " to " + std::to_string(r.highest);
}

}  // namespace

const std::array<CounterRange, kCounterRangeCount>& counter_ranges() {
  return kRanges;
}

std::optional<std::string> counter_out_of_range(const MachineState& now,
                                                const MachineState& start) {
  if (!any_outside(now, std::make_index_sequence<kCounterRangeCount>())) return std::nullopt;
  for (const CounterRange& r : kRanges) {
    const int16_t value = now.*r.field;
    if (value >= r.lowest && value <= r.highest) continue;
    if (r.loaded && value == start.*r.field) continue;
    return outside(r, value);
  }
  return std::nullopt;
}

std::optional<std::string> counter_out_of_range(const MachineState& s) {
  for (const CounterRange& r : kRanges) {
    const int16_t value = s.*r.field;
    if (r.loaded || (value >= r.lowest && value <= r.highest)) continue;
    return outside(r, value);
  }
  return std::nullopt;
}

}  // namespace zorvane
