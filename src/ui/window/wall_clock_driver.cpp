/*
 * Runs the machine's timers in real time from a steady or supplied millisecond clock. Virtual time
 * is the clock minus origin_, frozen in paused_at_ while paused. arm() sets the single-shot timer
 * for the earlier of the next machine tick and the next timed action. wake() and input() run
 * everything due up to now, then re-arm. busy_ keeps nested event loops from re-entering, and
 * halted_ stops everything for good.
 */
#include "ui/window/wall_clock_driver.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "core/machine.h"
#include "machine/ticks.h"

namespace zorvane::ui {

namespace {

// Sets the flag for the scope and clears it on every exit.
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
  start_at(0);
}

void WallClockDriver::start_at(int64_t ms) {
  // The origin is chosen so that elapsed() reads ms now, for example a clock at 10000 and ms 3000
  // give an origin of 7000.
  origin_ = clock_() - ms;
  paused_at_.reset();
  arm();
}

int64_t WallClockDriver::elapsed() const {
  if (paused_at_) return *paused_at_;
  // Before the first start there is no origin, so elapsed() is 0.
  return origin_ ? clock_() - *origin_ : 0;
}

void WallClockDriver::pause() {
  if (paused_at_ || halted_) return;
  paused_at_ = elapsed();
  wake_.stop();
}

void WallClockDriver::resume() {
  if (!paused_at_ || halted_) return;
  // The origin is shifted past the paused span, for example paused at 500 and resumed at clock
  // 9000 give 8500.
  origin_ = clock_() - *paused_at_;
  paused_at_.reset();
  arm();
}

void WallClockDriver::halt() {
  // Pausing first records paused_at_, so elapsed() stays fixed after the halt.
  pause();
  halted_ = true;
  wake_.stop();
}

void WallClockDriver::run_ticks_until(int64_t t) {
  while (!halted_) {
    const std::optional<TimerId> ticked = run_next_tick(machine_, t);
    // Returns when no tick is due by t.
    if (!ticked) return;
    if (listener_) listener_->ticked(*ticked);
  }
}

void WallClockDriver::run_until(int64_t t) {
  // Ticks due before each action fire first; an action moved out before the pop may itself call
  // run_at.
  while (!halted_ && !timed_.empty() && timed_.front().at <= t) {
    run_ticks_until(timed_.front().at);
    // A tick may have halted the clock, so the action is not run then.
    if (halted_) return;
    const std::function<void()> action = std::move(timed_.front().action);
    timed_.pop_front();
    action();
  }
  run_ticks_until(t);
}

void WallClockDriver::wake() {
  // A re-entrant wake during a nested loop returns without re-arming; the outer caller re-arms
  // when it is done.
  if (busy_ || paused_at_) return;
  {
    const Busy busy(busy_);
    run_until(elapsed());
  }
  arm();
}

bool WallClockDriver::input(const std::function<void()>& action) {
  if (busy_ || refusing_ || halted_) return false;
  {
    const Busy busy(busy_);
    run_until(elapsed());
    // If something due before the input halted the clock, the input does not run.
    if (halted_) return false;
    action();
  }
  arm();
  return true;
}

bool WallClockDriver::input(const PlayerInput& given) {
  // What the window offers is open to the player, so the machine takes
  // every input it is given here.
  if (!input([&] { perform(machine_, given); })) return false;
  if (listener_) listener_->took_input(given);
  return true;
}

void WallClockDriver::run_at(int64_t at, std::function<void()> action) {
  timed_.push_back({at, std::move(action)});
  arm();
}

void WallClockDriver::arm() {
  std::optional<int64_t> due = machine_.timers.next_due();
  // The wake-up is due at the earlier of the machine's next tick and the first timed action.
  if (!timed_.empty()) due = due ? std::min(*due, timed_.front().at) : timed_.front().at;
  if (!due || !origin_ || paused_at_ || halted_) {
    wake_.stop();
    return;
  }
  // An overdue wake-up waits 0 ms, and a longer wait is capped to the int that QTimer takes.
  const int64_t wait = std::clamp<int64_t>(*due - elapsed(), 0, std::numeric_limits<int>::max());
  wake_.start(static_cast<int>(wait));
}

}  // namespace zorvane::ui
