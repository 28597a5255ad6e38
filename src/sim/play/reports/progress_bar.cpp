/*
 * Draws a progress bar on standard error, redrawn over one line; the constructor decides once
 * whether to draw at all.
 */
#include "sim/play/reports/progress_bar.h"

#include <unistd.h>

#include <algorithm>
#include <string>

#include "sim/play/reports/figures.h"

namespace zorvane::sim {

namespace {

constexpr int kBarWidth = 30;

}  // namespace

ProgressBar::ProgressBar(int64_t total)
    : out_(isatty(fileno(stderr)) ? stderr : nullptr),
      total_(std::max<int64_t>(total, 1)),
      start_(std::chrono::steady_clock::now()) {}

void ProgressBar::show(int64_t done) {
  if (!out_) return;
  const double part = std::clamp(static_cast<double>(done) / static_cast<double>(total_), 0.0, 1.0);
  const int filled = static_cast<int>(part * kBarWidth);
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  std::string eta = "--:--";
  // Time left scales elapsed time by the part still to do: 60 s at 25 % gives 60 × 0.75 / 0.25 =
  // 180 s, shown as 0:03:00; below 0.1 % done it stays --:--.
  if (part > 0.001) eta = clock_text(static_cast<int64_t>(elapsed * (1 - part) / part * 1000));
  std::fprintf(out_, "\r[%s%s] %3d%%  %s of %s games  ETA %s ",
               std::string(static_cast<std::size_t>(filled), '#').c_str(),
               std::string(static_cast<std::size_t>(kBarWidth - filled), '-').c_str(),
               static_cast<int>(part * 100), grouped(done).c_str(), grouped(total_).c_str(),
               eta.c_str());
  std::fflush(out_);
}

void ProgressBar::finish() {
  if (!out_) return;
  // A hundred spaces between two carriage returns blank the bar and leave the cursor at the line's
  // start.
  std::fprintf(out_, "\r%*s\r", 100, "");
  std::fflush(out_);
}

}  // namespace zorvane::sim
