#pragma once

#include "trace/trace_writer.h"
#include "ui/window/wall_clock_driver.h"

namespace zorvane::ui {

// The trace of the window: the script driver's events, stamped with the
// milliseconds since the machine window loaded rather than the machine's
// virtual time.
class WallClockTrace final : public trace::TraceWriter {
 public:
  using TraceWriter::TraceWriter;
  void use_clock(const WallClockDriver* clock) { clock_ = clock; }
  int64_t now() const override { return clock_ ? clock_->elapsed() : 0; }

 private:
  const WallClockDriver* clock_ = nullptr;
};

}  // namespace zorvane::ui
