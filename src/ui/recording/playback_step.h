#pragma once

#include <QString>
#include <deque>
#include <optional>

#include "trace/recording_lines.h"

namespace zorvane {
struct Machine;
}

namespace zorvane::ui {

class PlaybackRandom;

// Runs one line of a recording on the machine as `zorvane-sim replay` runs
// it: an input as the player gave it, or draws and answers queued for what
// comes. Why it cannot run (a window that is not open), when it cannot.
std::optional<QString> run_playback_step(Machine& m, PlaybackRandom& random,
                                         std::deque<bool>& answers,
                                         const trace::RecordingLine& line);

}  // namespace zorvane::ui
