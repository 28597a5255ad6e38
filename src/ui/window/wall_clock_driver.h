#pragma once

#include <QString>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "core/timers.h"
#include "machine/player_input.h"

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

  // Hears what the driver has run, right after it ran: every tick, and
  // every input of the player's.
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void ticked(TimerId id) = 0;
    virtual void took_input(const PlayerInput& input) = 0;
  };

  // Without a clock the driver keeps time with the steady system clock.
  explicit WallClockDriver(Machine& machine, Clock clock = {});

  // Virtual time 0 is now. Starting again restarts the count: the splash
  // runs on the clock first, then the machine window starts it afresh as it
  // loads.
  void start();
  // The same, with virtual time `ms` now: a machine put back from a
  // snapshot goes on from the moment it was taken.
  void start_at(int64_t ms);
  // Milliseconds since start(); 0 before.
  int64_t elapsed() const;

  // Virtual time stands still until resume(), which goes on from where it
  // stopped; nothing runs meanwhile.
  void pause();
  void resume();
  bool paused() const { return paused_at_.has_value(); }
  // Time stands still for good, at once, even between two ticks due
  // together: nothing runs any more.
  void halt();
  bool halted() const { return halted_; }

  // Fires every tick due by now and re-arms the wake-up, as the wake-up
  // itself does; for a test clock that has been moved on.
  void catch_up() { wake(); }

  // Runs an input (a click, a menu command) at the present moment: the ticks
  // due until now fire first, and the timer is re-armed afterwards, since an
  // input may have switched timers on or off. False when it did not run:
  // another input or a tick was still running (a message box is open), or
  // inputs are refused.
  bool input(const std::function<void()>& action);
  // The same for an input of the player's, which the machine is given as
  // every driver gives it, and the listener hears once it has run.
  bool input(const PlayerInput& given);
  // While refused, inputs do not run; ticks and timed actions go on.
  void refuse_inputs(bool refuse) { refusing_ = refuse; }

  // Runs `action` once virtual time reaches `at`, after the ticks due by
  // then; actions given for the same moment run in the order given.
  void run_at(int64_t at, std::function<void()> action);

  void set_listener(Listener* listener) { listener_ = listener; }

  // Whether a wake-up is pending, and in how many milliseconds.
  bool armed() const { return wake_.isActive(); }
  int remaining_ms() const { return wake_.remainingTime(); }

 private:
  struct TimedAction {
    int64_t at;
    std::function<void()> action;
  };

  void wake();
  void arm();
  // Runs the ticks and timed actions due by `t` in time order.
  void run_until(int64_t t);
  void run_ticks_until(int64_t t);

  Machine& machine_;
  Clock clock_;
  std::optional<int64_t> origin_;
  std::optional<int64_t> paused_at_;
  QTimer wake_;
  std::deque<TimedAction> timed_;
  Listener* listener_ = nullptr;
  // A message box opened by a handler runs a nested event loop; ticks and
  // inputs wait until the handler that opened it has returned.
  bool busy_ = false;
  bool refusing_ = false;
  bool halted_ = false;
};

}  // namespace zorvane::ui
