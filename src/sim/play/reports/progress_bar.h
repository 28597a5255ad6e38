#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace zorvane::sim {

// A bar with the games done and the time still to go, redrawn in place on
// standard error, and only when standard error is a terminal: a log file or
// a pipe gets nothing.
class ProgressBar {
 public:
  explicit ProgressBar(int64_t total);
  void show(int64_t done);
  // Clears the bar so the report starts on a clean line.
  void finish();

 private:
  std::FILE* out_;
  int64_t total_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace zorvane::sim
