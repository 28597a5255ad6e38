/*
 * Drives the machine's virtual clock. Each timer has a slot with its interval and next due time,
 * and the running timers are bits of one mask. The constructor seeds the slots from kTimerTable,
 * and enable, set_interval and the restore calls adjust them. take_due moves the clock to the
 * earliest running timer's tick, books that timer's next tick and hands its id back for the caller
 * to run.
 */
#include "core/timers.h"

#include <algorithm>
#include <bit>

namespace zorvane {

std::optional<TimerId> timer_by_name(std::string_view name) {
  const auto* it = std::find_if(kTimerTable.begin(), kTimerTable.end(),
                                [name](const TimerSpec& t) { return t.name == name; });
  if (it == kTimerTable.end()) return std::nullopt;
  return it->id;
}

Scheduler::Scheduler() {
  for (const TimerSpec& t : kTimerTable) {
    Slot& s = slot(t.id);
    s.interval_ms = t.interval_ms;
    if (t.enabled_at_load) enabled_ |= bit(t.id);
    // The first tick is due one interval after time 0; Timer1's, for example, is due at 100.
    s.due = t.interval_ms;
  }
}

void Scheduler::enable(TimerId id) {
  // Returning early keeps a running timer's booked tick, so enabling it again never delays it.
  if (is_enabled(id)) return;
  enabled_ |= bit(id);
  Slot& s = slot(id);
  s.due = now_ + s.interval_ms;
}

void Scheduler::disable(TimerId id) {
  enabled_ &= ~bit(id);
}

void Scheduler::set_interval(TimerId id, int ms) {
  Slot& s = slot(id);
  // The interval is at least 1, or take_due would rebook the timer at the same moment and return
  // it forever.
  s.interval_ms = std::max(ms, 1);
  s.due = now_ + s.interval_ms;
}

void Scheduler::restore_timer(TimerId id, bool enabled, int interval_ms, int64_t due) {
  Slot& s = slot(id);
  s.interval_ms = std::max(interval_ms, 1);
  s.due = due;
  if (enabled) {
    enabled_ |= bit(id);
  } else {
    enabled_ &= ~bit(id);
  }
}

std::optional<int64_t> Scheduler::next_due() const {
  std::optional<int64_t> best;
  // Clearing the lowest set bit each round visits only the running timers, and countr_zero gives
  // each one's slot index.
  for (uint32_t running = enabled_; running != 0; running &= running - 1) {
    const Slot& s = slots_[static_cast<std::size_t>(std::countr_zero(running))];
    if (!best || s.due < *best) best = s.due;
  }
  return best;
}

std::optional<TimerId> Scheduler::take_due(int64_t limit) {
  if (enabled_ == 0) {
    now_ = std::max(now_, limit);
    return std::nullopt;
  }
  // The earliest running timer, the first in table order among those due
  // together; whether it is due by `limit` is asked of it alone.
  auto best = static_cast<std::size_t>(std::countr_zero(enabled_));
  int64_t best_due = slots_[best].due;
  for (uint32_t running = enabled_ & (enabled_ - 1); running != 0; running &= running - 1) {
    const auto i = static_cast<std::size_t>(std::countr_zero(running));
    // Strict less-than keeps the earlier table entry on ties: if butflash and Timer1 are both due
    // at 300, butflash is taken.
    if (slots_[i].due < best_due) {
      best = i;
      best_due = slots_[i].due;
    }
  }
  if (best_due > limit) {
    // max keeps the clock from moving backwards when `limit` is behind it.
    now_ = std::max(now_, limit);
    return std::nullopt;
  }
  Slot& s = slots_[best];
  now_ = best_due;
  // The next tick is booked from the due time, not from the call, so the rhythm never drifts: due
  // 300 with interval 150 gives 450.
  s.due += s.interval_ms;
  return kTimerTable[best].id;
}

}  // namespace zorvane
