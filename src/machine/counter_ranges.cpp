#include "machine/counter_ranges.h"

#include <limits>
#include <utility>

#include "core/splash.h"
#include "core/state_fields.h"
#include "presentation/display.h"
#include "reels/reel_strip.h"

namespace zorvane {

namespace {

// The range of each counter, by its name in the machine's one table of
// variables (core/state_fields.h). The ranges are facts of the rules (the
// strip's length, the display's width), which the ground cannot know, so
// they stand here and are joined to that table by name as the program is
// built: a counter without its range, or a range without its counter, stops
// the build.
struct Limits {
  std::string_view name;
  int16_t lowest;
  int16_t highest;
};

constexpr int16_t kStrip = kStripLength;
constexpr int16_t kCells = kDisplayWidth;
constexpr int16_t kNo = 0;
constexpr int16_t kYes = -1;

// Each step counter runs up to the step at which its handler starts again;
// the handler sets it back before the tick ends, so that step itself is
// never seen (transfer_step 5, repeat_ticks 170, flash_step 7, ...).
constexpr auto kLimits = std::to_array<Limits>({
    {"init_step", 0, 80},
    // Shared: reel spins 1 to 9, the ladder announcement 0 to 50, the
    // repeat result 0 to 20.
    {"anim_step", 0, 50},
    {"reel_speed", 1, 3},
    // Carried through game.dat and never read, so any value is as good.
    {"saved_word", std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()},
    {"reel_pos1", 1, kStrip},
    {"reel_pos2", 1, kStrip},
    {"reel_pos3", 1, kStrip},
    {"spin_in_step", 0, 12},
    {"transfer_step", 0, 4},
    {"payout_step", 0, 91},
    {"repeat_chance_step", 0, 10},
    {"repeat_choice", 0, 2},
    {"repeat_taken", kYes, kNo},
    {"stop_pressed", kYes, kNo},
    {"repeat_ticks", 0, 169},
    {"held1", kYes, kNo},
    {"held2", kYes, kNo},
    {"held3", kYes, kNo},
    {"hold_enabled", kYes, kNo},
    {"pair_holds", 0, 3},
    {"nudges", 0, 5},
    {"nudge_pick", 0, 3},
    {"nudge_mode", 0, 3},
    {"addnudge_step", 0, 5},
    {"nudge_step", 0, 8},
    {"nudge_flash_step", 0, 5},
    {"streak_pick", 0, 11},
    {"winstreak_step", 0, 20},
    {"streak_step", 0, 50},
    {"display_cell", 0, kCells},
    // The typed messages run to 72, I LIKE IT to 44.
    {"message_step", 0, 72},
    {"flash_step", 0, 6},
    {"exit_pending", 0, 1},
    {"splash_ticks", 0, kSplashTicks},
});

struct CounterRange {
  std::string_view name;
  int16_t MachineState::*field;
  int16_t lowest;
  int16_t highest;
  // Read from a saved file, which may hold anything: the value the machine
  // was loaded with stands until play moves it.
  bool loaded;
};

constexpr auto kCounters = state_fields_holding<int16_t>();

// The row of `name`, or the table's size: an index, as a pointer into the
// table cannot be compared with null at compile time under the sanitizers.
constexpr std::size_t limits_of(std::string_view name) {
  for (std::size_t i = 0; i < kLimits.size(); ++i) {
    if (kLimits[i].name == name) return i;
  }
  return kLimits.size();
}

constexpr bool every_counter_has_one_range() {
  for (const TypedStateField<int16_t>& c : kCounters) {
    const std::size_t i = limits_of(c.name);
    if (i == kLimits.size() || kLimits[i].lowest > kLimits[i].highest) return false;
  }
  return kLimits.size() == kCounters.size();
}
static_assert(every_counter_has_one_range(),
              "each 16-bit variable of the machine has one range here, lowest first");

// In the order of the machine's table, so the first counter found outside
// is the same however the ranges above are arranged.
constexpr auto kRanges = [] {
  std::array<CounterRange, kCounters.size()> out{};
  for (std::size_t i = 0; i < kCounters.size(); ++i) {
    const Limits& l = kLimits[limits_of(kCounters[i].name)];
    out[i] = {kCounters[i].name, kCounters[i].member, l.lowest, l.highest,
              kCounters[i].kept != Kept::in_play};
  }
  return out;
}();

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

std::optional<std::string> counter_out_of_range(const MachineState& now,
                                                const MachineState& start) {
  if (!any_outside(now, std::make_index_sequence<kRanges.size()>())) return std::nullopt;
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
