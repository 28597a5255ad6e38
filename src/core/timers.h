#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/enum_table.h"

namespace zorvane {

// Every named periodic timer of the program, in the order the windows define
// them. Ticks due at the same moment fire in this order.
enum class TimerId : uint8_t {
  ilikeit,
  newbonuswin,
  dontholdany,
  letemspin,
  init_timer,
  butflash,
  cash_win,
  start_repeatchance,
  yes_no,
  yes_no2,
  spinreel1,
  spinreel2,
  spinreel3,
  start_winstreak,
  redstreak,
  bluestreak,
  mixedstreak,
  banktocredits,
  reelspin1,
  reelspin2,
  reelspin3,
  skill_nudges,
  pseudo_nudges,
  nudgetimer,
  addnudges,
  start_spin_in,
  Timer1,
  percentagetimer,
};

inline constexpr std::size_t kTimerCount = static_cast<std::size_t>(TimerId::percentagetimer) + 1;
static_assert(kTimerCount <= 32, "the scheduler keeps the running timers in 32 bits");

// Everything the ground knows of a timer, in one row. Its tick handler is a
// rule and stands in the machine's table (machine/timer_handlers.cpp),
// checked against this order as the program is built.
struct TimerSpec {
  TimerId id;
  std::string_view name;
  int interval_ms;
  bool enabled_at_load;
  // The timer drives a game sequence (the boot show, a spin, a payout, a
  // feature or a nudge phase): while it runs the machine is not idle.
  bool in_sequence;
};

inline constexpr bool kOnAtLoad = true;
inline constexpr bool kOffAtLoad = false;
inline constexpr bool kSequence = true;
inline constexpr bool kAside = false;

inline constexpr std::array<TimerSpec, kTimerCount> kTimerTable{{
    {TimerId::ilikeit, "ilikeit", 30, kOffAtLoad, kAside},
    {TimerId::newbonuswin, "newbonuswin", 100, kOffAtLoad, kSequence},
    {TimerId::dontholdany, "dontholdany", 10, kOffAtLoad, kAside},
    {TimerId::letemspin, "letemspin", 10, kOffAtLoad, kAside},
    {TimerId::init_timer, "init_timer", 150, kOffAtLoad, kSequence},
    {TimerId::butflash, "butflash", 150, kOnAtLoad, kAside},
    {TimerId::cash_win, "cash_win", 55, kOffAtLoad, kSequence},
    {TimerId::start_repeatchance, "start_repeatchance", 50, kOffAtLoad, kSequence},
    {TimerId::yes_no, "yes_no", 100, kOffAtLoad, kSequence},
    {TimerId::yes_no2, "yes_no2", 100, kOffAtLoad, kSequence},
    {TimerId::spinreel1, "spinreel1", 50, kOffAtLoad, kSequence},
    {TimerId::spinreel2, "spinreel2", 50, kOffAtLoad, kSequence},
    {TimerId::spinreel3, "spinreel3", 50, kOffAtLoad, kSequence},
    {TimerId::start_winstreak, "start_winstreak", 120, kOffAtLoad, kSequence},
    {TimerId::redstreak, "redstreak", 100, kOffAtLoad, kSequence},
    {TimerId::bluestreak, "bluestreak", 100, kOffAtLoad, kSequence},
    {TimerId::mixedstreak, "mixedstreak", 100, kOffAtLoad, kSequence},
    {TimerId::banktocredits, "banktocredits", 100, kOffAtLoad, kAside},
    {TimerId::reelspin1, "reelspin1", 50, kOffAtLoad, kSequence},
    {TimerId::reelspin2, "reelspin2", 50, kOffAtLoad, kSequence},
    {TimerId::reelspin3, "reelspin3", 50, kOffAtLoad, kSequence},
    {TimerId::skill_nudges, "skill_nudges", 200, kOffAtLoad, kSequence},
    {TimerId::pseudo_nudges, "pseudo_nudges", 100, kOffAtLoad, kSequence},
    {TimerId::nudgetimer, "nudgetimer", 150, kOffAtLoad, kSequence},
    {TimerId::addnudges, "addnudges", 350, kOffAtLoad, kSequence},
    {TimerId::start_spin_in, "start_spin_in", 100, kOffAtLoad, kSequence},
    {TimerId::Timer1, "Timer1", 100, kOnAtLoad, kAside},
    {TimerId::percentagetimer, "percentagetimer", 500, kOffAtLoad, kAside},
}};
static_assert(rows_follow_enum(kTimerTable, &TimerSpec::id, kTimerCount));

constexpr std::size_t index_of(TimerId id) {
  return static_cast<std::size_t>(id);
}
constexpr std::string_view timer_name(TimerId id) {
  return kTimerTable[index_of(id)].name;
}
std::optional<TimerId> timer_by_name(std::string_view name);

// The one clock of the machine: virtual milliseconds, owned here and nowhere
// else. Whoever drives the machine (the window's wall clock, a test, the
// simulator) asks for the next due tick and runs its handler.
class Scheduler {
 public:
  Scheduler();

  // Enabling an off timer starts a fresh interval from now; enabling an
  // enabled one leaves its rhythm alone.
  void enable(TimerId id);
  // Immediate, also from inside the timer's own handler.
  void disable(TimerId id);
  bool is_enabled(TimerId id) const { return ((enabled_ >> index_of(id)) & 1U) != 0; }
  // Bit n is set while the timer of table entry n runs.
  uint32_t enabled_mask() const { return enabled_; }
  // Restarts the count with the new interval when the timer runs.
  void set_interval(TimerId id, int ms);
  int interval(TimerId id) const { return slot(id).interval_ms; }

  int64_t now() const { return now_; }
  // When the timer ticks next; meaningless while it is off, as enabling it
  // starts a fresh interval.
  int64_t due(TimerId id) const { return slot(id).due; }
  // Puts back a scheduler written out between two ticks, slot by slot, so
  // that it goes on exactly as the one it was taken from.
  void restore_timer(TimerId id, bool enabled, int interval_ms, int64_t due);
  void restore_clock(int64_t now) { now_ = now; }
  // The earliest moment a tick is due, if any timer runs.
  std::optional<int64_t> next_due() const;
  // Takes the earliest tick due at or before `limit` (ties in table order),
  // moves the clock to it and books the timer's next tick. The caller runs
  // the handler. Returns nothing, and moves the clock to `limit`, when no
  // tick is due by then.
  std::optional<TimerId> take_due(int64_t limit);

 private:
  struct Slot {
    int interval_ms = 1;
    int64_t due = 0;
  };
  Slot& slot(TimerId id) { return slots_[index_of(id)]; }
  const Slot& slot(TimerId id) const { return slots_[index_of(id)]; }
  static constexpr uint32_t bit(TimerId id) { return 1U << index_of(id); }

  std::array<Slot, kTimerCount> slots_{};
  // The running timers as bits, so finding the next tick looks only at them.
  uint32_t enabled_ = 0;
  int64_t now_ = 0;
};

}  // namespace zorvane
