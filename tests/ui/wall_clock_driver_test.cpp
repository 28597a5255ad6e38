/*
 * Tests WallClockDriver, which moves the machine's timer clock along with elapsed wall-clock time.
 * It arms a wake-up for the next due timer and catches up on missed ticks. It runs due ticks
 * before each input and refuses an input made inside a running one. It reports ticks and inputs to
 * a listener. The first tests use the real clock and wait_for; the rest inject a clock so time
 * moves only when the test moves it. Both fixtures disable every timer in kTimerTable so a test
 * sees only the timers it enables.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <thread>

#include "core/machine.h"
#include "trace/input_text.h"
#include "ui/window/wall_clock_driver.h"
#include "wait_for.h"

namespace zorvane::ui {
namespace {

using testing::wait_for;

class WallClockDriverTest : public ::testing::Test {
 protected:
  WallClockDriverTest() : m(out, random), driver(m) {
    // With every timer off, armed() and remaining_ms() depend only on the timers a test turns on.
    for (const TimerSpec& t : kTimerTable) m.timers.disable(t.id);
  }

  Outputs out;
  QueuedRandom random;
  Machine m;
  WallClockDriver driver;
};

TEST_F(WallClockDriverTest, SleepsWhileNoTimerRuns) {
  driver.start();
  EXPECT_FALSE(driver.armed());
}

// Enabling a timer arms nothing by itself; only start() sets the wake-up, which then lies at most
// 150 ms ahead.
TEST_F(WallClockDriverTest, WakesForTheNextDueTick) {
  m.timers.enable(TimerId::butflash);
  EXPECT_FALSE(driver.armed()) << "the clock has not started";
  driver.start();
  ASSERT_TRUE(driver.armed());
  EXPECT_LE(driver.remaining_ms(), 150);
}

TEST_F(WallClockDriverTest, AnInputThatStartsATimerArmsTheWakeUp) {
  driver.start();
  // After the closure runs, the driver looks at the timers again. Enabling cash_win arms a wake-up
  // within its 55 ms, and disabling it disarms.
  driver.input([this] { m.timers.enable(TimerId::cash_win); });
  ASSERT_TRUE(driver.armed());
  EXPECT_LE(driver.remaining_ms(), 55);
  driver.input([this] { m.timers.disable(TimerId::cash_win); });
  EXPECT_FALSE(driver.armed());
}

TEST_F(WallClockDriverTest, TheMachineClockFollowsTheWallClock) {
  m.timers.enable(TimerId::cash_win);
  driver.start();
  // Waits for five 55 ms ticks. The machine clock never runs ahead of the driver's elapsed time,
  // and the wake-up stays armed.
  EXPECT_TRUE(wait_for([this] { return m.timers.now() >= 5 * 55; }));
  EXPECT_LE(m.timers.now(), driver.elapsed());
  EXPECT_TRUE(driver.armed());
}

TEST_F(WallClockDriverTest, ALateWakeUpCatchesUpTheMissedTicks) {
  m.timers.enable(TimerId::cash_win);
  driver.start();
  // The blocking sleep keeps the driver from waking. The next catch-up must run all the missed
  // ticks, reaching at least 400 - 55 = 345, and leave the next due tick after the present.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_TRUE(wait_for([this] { return m.timers.now() >= 400 - 55; }, 1000));
  EXPECT_GT(*m.timers.next_due(), m.timers.now());
}

TEST_F(WallClockDriverTest, InputsRunAtThePresentMoment) {
  m.timers.enable(TimerId::cash_win);
  driver.start();
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  int64_t seen = -1;
  // The input sees a machine clock of at least 120, so the ticks that fell due during the sleep
  // ran before it.
  driver.input([&] { seen = m.timers.now(); });
  EXPECT_GE(seen, 120) << "the ticks due before the input ran first";
}

// A message box opened by a handler spins a nested event loop; nothing of
// the machine may run inside the handler that opened it.
TEST_F(WallClockDriverTest, NothingRunsInsideARunningInput) {
  // The 200 ms wait spins the event loop inside the input. Neither the nested input nor any tick
  // may run then, so the clock reads the same before and after, and the wake-up is still armed at
  // the end.
  m.timers.enable(TimerId::cash_win);
  driver.start();
  bool inner_ran = false;
  int64_t before = 0;
  int64_t after = 0;
  driver.input([&] {
    before = m.timers.now();
    QTest::qWait(200);
    driver.input([&] { inner_ran = true; });
    after = m.timers.now();
  });
  EXPECT_FALSE(inner_ran);
  EXPECT_EQ(before, after) << "ticks ran inside the input";
  EXPECT_TRUE(driver.armed());
}

// The injected clock starts at 1000, and elapsed counts from start(). At +54 no tick is due, yet
// the machine clock still moves to 54. At +56 (elapsed 110) the ticks at 55 and 110 run and 165 is
// next. Calling start() again resets elapsed to 0.
TEST(WallClockDriverOnATestClock, RunsWhatFellDueWhenToldToCatchUp) {
  Outputs out;
  QueuedRandom random;
  Machine m(out, random);
  for (const TimerSpec& t : kTimerTable) m.timers.disable(t.id);
  int64_t now = 1000;
  WallClockDriver driver(m, [&now] { return now; });
  driver.start();
  EXPECT_EQ(driver.elapsed(), 0) << "time counts from the start";

  m.timers.enable(TimerId::cash_win);
  now += 54;
  driver.catch_up();
  EXPECT_EQ(m.timers.now(), 54) << "nothing was due yet";
  now += 56;
  driver.catch_up();
  EXPECT_EQ(m.timers.now(), 110) << "two ticks of 55 ms";
  EXPECT_EQ(*m.timers.next_due(), 165);

  driver.start();
  EXPECT_EQ(driver.elapsed(), 0) << "starting again restarts the count";
}

// On a test clock: the driver as a recording and a playback use it.
class WallClockDriverTimeline : public ::testing::Test, public WallClockDriver::Listener {
 protected:
  // The fixture is its own listener and records each tick and input as "<machine time> <name>".
  // The clock lambda reads the fixture's `now`.
  WallClockDriverTimeline() : m(out, random), driver(m, [this] { return now; }) {
    for (const TimerSpec& t : kTimerTable) m.timers.disable(t.id);
    m.timers.enable(TimerId::cash_win);  // every 55 ms
  }

  void ticked(TimerId id) override {
    heard << QStringLiteral("%1 %2").arg(m.timers.now()).arg(QLatin1String(timer_name(id)));
  }
  void took_input(const PlayerInput& input) override {
    heard << QStringLiteral("%1 %2").arg(m.timers.now()).arg(trace::input_text(input));
  }

  // One step of the injected clock, followed at once by running whatever fell due.
  void move_on(int64_t ms) {
    now += ms;
    driver.catch_up();
  }

  Outputs out;
  QueuedRandom random;
  Machine m;
  int64_t now = 0;
  WallClockDriver driver;
  QStringList heard;
};

// At 60 the tick at 55 runs first, then the input is stamped 60. A refused input returns false and
// is not heard, and the next step brings the tick at 110.
TEST_F(WallClockDriverTimeline, TheListenerHearsTicksAndInputsThatRanInOrder) {
  driver.start();
  driver.set_listener(this);
  move_on(60);
  EXPECT_TRUE(driver.input(ClickInput{Control::start}));
  driver.refuse_inputs(true);
  EXPECT_FALSE(driver.input(ClickInput{Control::hold1}));
  move_on(50);
  EXPECT_EQ(heard, QStringList({QStringLiteral("55 cash_win"), QStringLiteral("60 click start"),
                                QStringLiteral("110 cash_win")}));
}

TEST_F(WallClockDriverTimeline, TimedActionsRunAfterTheTicksDueByTheirMoment) {
  driver.set_listener(this);
  // The machine clock is restored to 1000, and cash_win is switched off and on so its next tick
  // falls at 1055. Both actions for 1110 run after the tick due at 1110, in the order they were
  // given, and before the tick at 1165.
  driver.start_at(1000);
  driver.run_at(1110, [this] { heard << QStringLiteral("first at %1").arg(m.timers.now()); });
  driver.run_at(1110, [this] { heard << QStringLiteral("second at %1").arg(m.timers.now()); });
  m.timers.restore_clock(1000);
  m.timers.disable(TimerId::cash_win);
  m.timers.enable(TimerId::cash_win);
  move_on(200);
  EXPECT_EQ(heard, QStringList({QStringLiteral("1055 cash_win"), QStringLiteral("1110 cash_win"),
                                QStringLiteral("first at 1110"), QStringLiteral("second at 1110"),
                                QStringLiteral("1165 cash_win")}));
}

// While paused, 5000 ms of wall time leave elapsed and the machine clock at 100. Resuming carries
// on from 100, so 10 more ms give 110.
TEST_F(WallClockDriverTimeline, PauseHoldsVirtualTimeAndHaltEndsItAtOnce) {
  driver.start();
  move_on(100);
  driver.pause();
  move_on(5000);
  EXPECT_EQ(driver.elapsed(), 100);
  EXPECT_EQ(m.timers.now(), 100) << "nothing ran while paused";
  driver.resume();
  EXPECT_EQ(driver.elapsed(), 100) << "going on does not jump";
  move_on(10);
  EXPECT_EQ(m.timers.now(), 110);

  // A timed action that halts stops the ticks due in the same moment.
  driver.set_listener(this);
  // The tick at 165 runs before the action that halts. After that, inputs are refused and even
  // resume() and later time run nothing.
  driver.run_at(165, [this] { driver.halt(); });
  move_on(500);
  EXPECT_EQ(heard, QStringList({QStringLiteral("165 cash_win")}));
  EXPECT_FALSE(driver.input([] {}));
  driver.resume();
  move_on(500);
  EXPECT_EQ(m.timers.now(), 165) << "nothing runs once halted";
}

}  // namespace
}  // namespace zorvane::ui
