#pragma once

#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

#include "core/machine_snapshot.h"
#include "sim/script_parser.h"

namespace zorvane::ui {

// A line of a recording at the virtual millisecond it is reached: an
// input, or draws and answers to queue.
struct TimedCommand {
  int64_t at;
  sim::Command command;
};

// A recording laid out in the machine's time: the machine it starts from,
// what happens when, and the moment it ends.
struct RecordingTimeline {
  MachineImage start;
  std::vector<TimedCommand> steps;
  int64_t end_ms = 0;
};

// Reads the recording in `folder`: its script restores the start snapshot
// (a file beside it) first; every `wait` moves the time on, and every other
// line happens at the time reached. Only what a recording holds is taken;
// the reason, "line N: ...", for anything else.
std::variant<RecordingTimeline, QString> read_recording_timeline(const QString& folder);

}  // namespace zorvane::ui
