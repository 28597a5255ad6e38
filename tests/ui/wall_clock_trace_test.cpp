#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <sstream>

#include "core/machine.h"
#include "ui/machine_window.h"
#include "ui/wall_clock_trace.h"
#include "wait_for.h"

namespace zorvane::ui {
namespace {

TEST(WallClockTrace, TheWindowTracesWhatItShowsInWallClockTime) {
  std::ostringstream lines;
  WallClockTrace trace(&lines);
  const QTemporaryDir quiet;
  QueuedRandom random;
  MachineWindow window(MachineConfig{quiet.path()}, random, &trace);
  trace.attach(&window.machine());
  trace.use_clock(&window.wall_clock());
  for (const TimerSpec& t : kTimerTable) window.machine().timers.disable(t.id);

  window.start_machine();
  ASSERT_TRUE(testing::wait_for([&] { return window.wall_clock().elapsed() >= 120; }));
  show(window.machine(), Control::hold2, Image::holdpiclight);

  // The machine's own clock stands still with no timer running.
  EXPECT_EQ(window.machine().timers.now(), 0);
  const std::string all = lines.str();
  const std::string event = R"("ev":"picture","control":"hold2","image":"holdpiclight")";
  const std::size_t at = all.find(event);
  ASSERT_NE(at, std::string::npos) << all;
  const std::size_t line = all.rfind('\n', at) == std::string::npos ? 0 : all.rfind('\n', at) + 1;
  const int64_t t = std::stoll(all.substr(all.find(R"("t":)", line) + 4));
  EXPECT_GE(t, 120);
}

}  // namespace
}  // namespace zorvane::ui
