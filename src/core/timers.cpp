#include "core/timers.h"

#include <algorithm>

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
    s.enabled = t.enabled_at_load;
    s.due = t.interval_ms;
  }
}

void Scheduler::enable(TimerId id) {
  Slot& s = slot(id);
  if (s.enabled) return;
  s.enabled = true;
  s.due = now_ + s.interval_ms;
}

void Scheduler::disable(TimerId id) { slot(id).enabled = false; }

void Scheduler::set_enabled(TimerId id, bool on) {
  if (on) {
    enable(id);
  } else {
    disable(id);
  }
}

void Scheduler::set_interval(TimerId id, int ms) {
  Slot& s = slot(id);
  s.interval_ms = std::max(ms, 1);
  s.due = now_ + s.interval_ms;
}

std::optional<int64_t> Scheduler::next_due() const {
  std::optional<int64_t> best;
  for (const Slot& s : slots_) {
    if (s.enabled && (!best || s.due < *best)) best = s.due;
  }
  return best;
}

std::optional<TimerId> Scheduler::take_due(int64_t limit) {
  std::size_t best = kTimerCount;
  for (std::size_t i = 0; i < kTimerCount; ++i) {
    const Slot& s = slots_[i];
    if (s.enabled && s.due <= limit && (best == kTimerCount || s.due < slots_[best].due)) best = i;
  }
  if (best == kTimerCount) {
    now_ = std::max(now_, limit);
    return std::nullopt;
  }
  Slot& s = slots_[best];
  now_ = s.due;
  s.due += s.interval_ms;
  return kTimerTable[best].id;
}

}  // namespace zorvane
