/*
 * Tests the Scheduler, which runs the machine's timers on a simulated clock. Timers start with the
 * enabled state and interval each has in kTimerTable. take_due(limit) moves now() to the next due
 * tick no later than limit and returns that timer; when nothing is due, it moves the clock to
 * limit and returns nullopt. Ticks due at the same moment come out in table order. Enabling a
 * timer that is already running keeps its rhythm, while enabling one that is off, or changing an
 * interval, counts a full interval from the current clock. Disabling a timer after its tick
 * cancels any ticks it still owes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/timers.h"

namespace zorvane {
namespace {

// Runs every tick due up to `limit` and records which timer ticked when.
std::vector<std::pair<int64_t, TimerId>> run_until(Scheduler& s, int64_t limit) {
  // now() is read after each take_due, so each entry holds the moment that timer ticked.
  std::vector<std::pair<int64_t, TimerId>> ticks;
  while (const auto id = s.take_due(limit)) ticks.emplace_back(s.now(), *id);
  return ticks;
}

TEST(Scheduler, StartsWithTheLoadSettingsOfEveryTimer) {
  Scheduler s;
  for (const TimerSpec& t : kTimerTable) {
    // Every timer in the table starts with its load settings; the checks that follow pin a few of
    // them to concrete values.
    EXPECT_EQ(s.is_enabled(t.id), t.enabled_at_load) << t.name;
    EXPECT_EQ(s.interval(t.id), t.interval_ms) << t.name;
  }
  EXPECT_TRUE(s.is_enabled(TimerId::butflash));
  EXPECT_TRUE(s.is_enabled(TimerId::Timer1));
  EXPECT_FALSE(s.is_enabled(TimerId::init_timer));
  EXPECT_EQ(s.interval(TimerId::addnudges), 350);
}

TEST(Scheduler, FindsTimersByName) {
  EXPECT_EQ(timer_by_name("percentagetimer"), TimerId::percentagetimer);
  EXPECT_EQ(timer_by_name("start_spin_in"), TimerId::start_spin_in);
  EXPECT_EQ(timer_by_name("nosuch"), std::nullopt);
}

TEST(Scheduler, EnabledTimerTicksOncePerInterval) {
  Scheduler s;
  // butflash and Timer1 are on at load, so most tests switch them off to watch a single timer.
  s.disable(TimerId::butflash);
  s.disable(TimerId::Timer1);
  s.enable(TimerId::cash_win);
  // With ticks at 55, 110 and 165, the next one at 220 lies past 200. The clock stops at the limit
  // of 200, not at the last tick.
  const auto ticks = run_until(s, 200);
  ASSERT_EQ(ticks.size(), 3U);
  EXPECT_EQ(ticks[0].first, 55);
  EXPECT_EQ(ticks[1].first, 110);
  EXPECT_EQ(ticks[2].first, 165);
  EXPECT_EQ(s.now(), 200);
}

TEST(Scheduler, TicksDueTogetherFireInTableOrder) {
  Scheduler s;
  s.disable(TimerId::Timer1);
  s.disable(TimerId::butflash);
  s.enable(TimerId::reelspin1);  // 50 ms, late in the table
  s.enable(TimerId::yes_no);     // 100 ms, earlier in the table
  // reelspin1 ticks alone at 50; at 100 both timers are due, and yes_no, earlier in the table,
  // goes first even though it was enabled second.
  const auto ticks = run_until(s, 100);
  ASSERT_EQ(ticks.size(), 3U);
  EXPECT_EQ(ticks[1], std::make_pair(int64_t{100}, TimerId::yes_no));
  EXPECT_EQ(ticks[2], std::make_pair(int64_t{100}, TimerId::reelspin1));
}

TEST(Scheduler, EnablingARunningTimerKeepsItsRhythm) {
  Scheduler s;
  // butflash has been running since load; enabling it again at 100 keeps its first tick at 150
  // rather than restarting at 250.
  run_until(s, 100);
  s.enable(TimerId::butflash);
  const auto ticks = run_until(s, 300);
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(ticks.front(), std::make_pair(int64_t{150}, TimerId::butflash));
}

TEST(Scheduler, EnablingAnOffTimerStartsAFreshInterval) {
  Scheduler s;
  s.disable(TimerId::Timer1);
  s.disable(TimerId::butflash);
  run_until(s, 1000);
  s.enable(TimerId::init_timer);
  // init_timer is off at load, so enabling it at 1000 counts a whole interval from there.
  EXPECT_EQ(s.next_due(), 1150);
}

TEST(Scheduler, DisablingInsideTheOwnTickStopsFurtherTicks) {
  Scheduler s;
  s.disable(TimerId::Timer1);
  s.disable(TimerId::butflash);
  s.enable(TimerId::ilikeit);
  // The clock jumps far past several due moments; after the first tick the
  // "handler" switches its timer off and nothing more may fire.
  const auto first = s.take_due(1000);
  ASSERT_EQ(first, TimerId::ilikeit);
  s.disable(TimerId::ilikeit);
  EXPECT_EQ(s.take_due(1000), std::nullopt);
}

TEST(Scheduler, HandOverGivesTheNextTimerAFullInterval) {
  Scheduler s;
  s.disable(TimerId::Timer1);
  s.disable(TimerId::butflash);
  s.enable(TimerId::reelspin1);
  // reelspin2 is enabled at 50, when reelspin1 ticks, and gets a full interval: ticks at 100, 150
  // and 200.
  ASSERT_EQ(s.take_due(50), TimerId::reelspin1);
  s.disable(TimerId::reelspin1);
  s.enable(TimerId::reelspin2);
  const auto ticks = run_until(s, 200);
  ASSERT_EQ(ticks.size(), 3U);
  EXPECT_EQ(ticks[0], std::make_pair(int64_t{100}, TimerId::reelspin2));
}

TEST(Scheduler, SettingTheIntervalRestartsTheCount) {
  Scheduler s;
  s.disable(TimerId::Timer1);
  s.disable(TimerId::butflash);
  s.enable(TimerId::newbonuswin);
  run_until(s, 130);  // ticked at 100, next due at 200
  // The new interval counts from the clock at 130, not from the last tick at 100: 130 + 50 = 180,
  // and then 130 + 100 = 230.
  s.set_interval(TimerId::newbonuswin, 50);
  EXPECT_EQ(s.next_due(), 180);
  s.set_interval(TimerId::newbonuswin, 100);
  EXPECT_EQ(s.next_due(), 230);
}

TEST(Scheduler, IntervalChangedInsideItsOwnTickCountsFromThatTick) {
  Scheduler s;
  s.disable(TimerId::Timer1);
  s.disable(TimerId::butflash);
  s.enable(TimerId::dontholdany);
  ASSERT_EQ(s.take_due(10), TimerId::dontholdany);
  s.set_interval(TimerId::dontholdany, 100);
  EXPECT_EQ(s.next_due(), 110);
}

TEST(Scheduler, NothingDueMovesTheClockToTheLimit) {
  Scheduler s;
  s.disable(TimerId::Timer1);
  s.disable(TimerId::butflash);
  // With no timer enabled there is no next due time, and take_due just moves the clock.
  EXPECT_EQ(s.next_due(), std::nullopt);
  EXPECT_EQ(s.take_due(5000), std::nullopt);
  EXPECT_EQ(s.now(), 5000);
}

}  // namespace
}  // namespace zorvane
