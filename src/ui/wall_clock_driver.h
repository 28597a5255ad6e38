#pragma once

#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

namespace zorvane {
struct Machine;
}

namespace zorvane::ui {

// Runs the machine's scheduler in real time. One single-shot timer wakes the
// program when the next tick is due; a late wake-up fires the missed ticks in
// order, so every sequence keeps its timing relative to the machine's clock.
// Between ticks nothing runs.
class WallClockDriver {
 public:
  // Milliseconds on a monotonic clock; a test can supply its own.
  using Clock = std::function<int64_t()>;

  // Without a clock the driver keeps time with the steady system clock.
  explicit WallClockDriver(Machine& machine, Clock clock = {});

  // Virtual time 0 is now. Starting again restarts the count: the splash
  // runs on the clock first, then the machine window starts it afresh as it
  // loads.
  void start();
  // Milliseconds since start(); 0 before.
  int64_t elapsed() const;

  // Fires every tick due by now and re-arms the wake-up, as the wake-up
  // itself does; for a test clock that has been moved on.
  void catch_up() { wake(); }

  // Runs an input (a click, a menu command) at the present moment: the ticks
  // due until now fire first, and the timer is re-armed afterwards, since an
  // input may have switched timers on or off.
  void input(const std::function<void()>& action);

  // Whether a wake-up is pending, and in how many milliseconds.
  bool armed() const { return wake_.isActive(); }
  int remaining_ms() const { return wake_.remainingTime(); }

 private:
  void wake();
  void arm();

  Machine& machine_;
  Clock clock_;
  std::optional<int64_t> origin_;
  QTimer wake_;
  // A message box opened by a handler runs a nested event loop; ticks and
  // inputs wait until the handler that opened it has returned.
  bool busy_ = false;
};

}  // namespace zorvane::ui
