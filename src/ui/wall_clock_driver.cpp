/*
 * Drives the machine's scheduler from a wall clock. Both wake() and input() first fire every tick
 * due by the elapsed milliseconds through advance_to, and then call arm() to set the single-shot
 * timer for the next due tick. A scoped Busy guard sets busy_, and any wake-up or input that
 * arrives while a handler is still running is dropped.
 */
#include "ui/wall_clock_driver.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "core/machine.h"
#include "machine/ticks.h"

namespace zorvane::ui {

namespace {

// Sets the flag for its own lifetime and clears it when the scope is left, including during
// exception unwinding.
class Busy {
 public:
  explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
  ~Busy() { flag_ = false; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  bool& flag_;
};

int64_t steady_milliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

WallClockDriver::WallClockDriver(Machine& machine, Clock clock)
    : machine_(machine), clock_(clock ? std::move(clock) : Clock(&steady_milliseconds)) {
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&wake_, &QTimer::timeout, [this] { wake(); });
}

void WallClockDriver::start() {
  origin_ = clock_();
  arm();
}

int64_t WallClockDriver::elapsed() const {
  return origin_ ? clock_() - *origin_ : 0;
}

void WallClockDriver::wake() {
  if (busy_) return;
  {
    const Busy busy(busy_);
    advance_to(machine_, elapsed());
  }
  arm();
}

void WallClockDriver::input(const std::function<void()>& action) {
  if (busy_) return;
  {
    const Busy busy(busy_);
    advance_to(machine_, elapsed());
    action();
  }
  arm();
}

void WallClockDriver::arm() {
  const std::optional<int64_t> due = machine_.timers.next_due();
  if (!due || !origin_) {
    wake_.stop();
    return;
  }
  // Clamped because QTimer takes an int. A tick that is already past waits 0 ms, and one beyond
  // the int range waits the maximum.
  const int64_t wait = std::clamp<int64_t>(*due - elapsed(), 0, std::numeric_limits<int>::max());
  wake_.start(static_cast<int>(wait));
}

}  // namespace zorvane::ui
