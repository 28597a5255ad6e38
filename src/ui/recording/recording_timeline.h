#pragma once

#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

#include "core/machine_snapshot.h"
#include "trace/recording_script.h"

namespace zorvane::ui {

// A line of a recording at the virtual millisecond it is reached: an
// input, or draws and answers to queue.
struct TimedCommand {
  int64_t at;
  trace::RecordingLine command;
};

// A recording laid out in the machine's time: the machine it starts from,
// what happens when, and the moment it ends.
struct RecordingTimeline {
  MachineImage start;
  std::vector<TimedCommand> steps;
  int64_t end_ms = 0;
};

// Reads the recording in `folder` as the replay reads it
// (trace::read_recording_script): its script restores the start snapshot
// beside it first; every `wait` moves the time on, and every other line
// happens at the time reached. The reason, "FILE, line N: ...", for a
// folder that holds no such recording.
std::variant<RecordingTimeline, QString> read_recording_timeline(const QString& folder);

}  // namespace zorvane::ui
