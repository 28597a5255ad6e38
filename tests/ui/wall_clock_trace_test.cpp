/*
 * Checks that WallClockTrace stamps what the window shows with the window's wall-clock
 * milliseconds since loading, not with the machine's timer clock. The window, the trace and a
 * hand-moved clock are tied together before the splash, so start-up events land at time 0.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <sstream>

#include "core/machine.h"
#include "ui/window/machine_window.h"
#include "ui/window/wall_clock_trace.h"

namespace zorvane::ui {
namespace {

// Finds the first occurrence of `event`, steps back to the start of its line, and parses the
// number after the first "t": from there. It returns -1 when the event never appears.
int64_t stamp_of(const std::string& all, const std::string& event) {
  const std::size_t at = all.find(event);
  if (at == std::string::npos) return -1;
  const std::size_t line = all.rfind('\n', at) == std::string::npos ? 0 : all.rfind('\n', at) + 1;
  return std::stoll(all.substr(all.find(R"("t":)", line) + 4));
}

TEST(WallClockTrace, TheWindowTracesWhatItShowsInWallClockTimeSinceItLoaded) {
  std::ostringstream lines;
  WallClockTrace trace(&lines);
  const QTemporaryDir quiet;
  QueuedRandom random(3);
  int64_t now = 0;
  MachineWindow window(MachineConfig{quiet.path()}, random, &trace, [&now] { return now; });
  window.set_data_folder_sources({quiet.path(), {}, {}, {}});
  trace.attach(&window.machine());
  trace.use_clock(&window.wall_clock());

  window.show_splash();
  // Moving the clock 3500 ms and catching up lets the splash end and the load finish. The start-up
  // pictures are then stamped 0, the window's own zero.
  now = 3500;
  window.wall_clock().catch_up();
  QApplication::processEvents();
  ASSERT_TRUE(window.loaded());
  EXPECT_EQ(stamp_of(lines.str(), R"("ev":"picture","control":"hold1")"), 0)
      << "start-up happens at the window's time 0\n"
      << lines.str();

  // The wall clock has moved on; the machine has not caught up yet.
  now = 3500 + 120;
  // The picture is shown directly while the machine clock still reads 0. Its stamp of 120 is 3620
  // less the 3500 at load, taken from the window's wall clock.
  show(window.machine(), Control::hold2, Image::holdpiclight);
  EXPECT_EQ(window.machine().timers.now(), 0);
  EXPECT_EQ(stamp_of(lines.str(), R"("ev":"picture","control":"hold2","image":"holdpiclight")"),
            120);
}

}  // namespace
}  // namespace zorvane::ui
