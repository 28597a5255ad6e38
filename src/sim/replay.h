#pragma once

#include <QString>
#include <QStringList>

namespace zorvane::sim {

struct ReplayOutcome {
  // 0: the replay went as recorded; 1: it parted from the recording; 2: the
  // folder holds no recording that can be played.
  int code = 2;
  // What matched, or where and how the replay parted.
  QString message;
};

// Plays the recording in `folder` in virtual time, in a data folder of its
// own, checking every tick against the recorded ones, and at the end the
// machine against the end snapshot and the files it wrote against the
// recorded files, byte for byte.
// With `heard`, the line of every tick of the replay is added to it, for a
// recording made without its ticks to have them for later replays.
ReplayOutcome replay_recording(const QString& folder, const QString& program_dir,
                               QStringList* heard = nullptr);

}  // namespace zorvane::sim
