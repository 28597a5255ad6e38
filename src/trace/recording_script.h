#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "trace/recording_lines.h"

namespace zorvane::trace {

// A recording may come from anyone, so what reading and playing one may
// cost is bounded. A game recorded in the window writes a few bytes a
// second of play, so a script of a whole day stays far below the size;
// the waits may add up to a day of the machine's time, which a replay runs
// in seconds when the machine stands idle.
inline constexpr qsizetype kMostRecordingBytes = 4 * 1024 * 1024;
inline constexpr int64_t kMostRecordingSpanMs = int64_t{24} * 60 * 60 * 1000;
// A game in play ticks some 33 times a second of the machine's time, an
// idle machine 7 times: a day of play is under three million ticks. A
// start snapshot may still set its timers far faster than the machine
// ever does, so a replay also stops past this many ticks.
inline constexpr int64_t kMostRecordingTicks = 8'000'000;

struct RecordingScript {
  // The script as read, for the script driver to run: the same text that
  // was checked, never read again.
  QStringList lines;
  // The start snapshot it restores, beside it.
  QString start;
  // Its lines after the restore: waits, inputs, draws and answers.
  std::vector<RecordingLine> steps;
  // The machine's time from the start to the end: its waits, added up.
  int64_t span_ms = 0;
  // The copies of the data folder's files the recording says it holds,
  // when it says (a recording made with the data folder's files kept); a
  // recording that does not say is checked by the copies it holds.
  std::optional<QStringList> copies;
};

// Reads the script of the recording in `folder` (a regular file of at most
// kMostRecordingBytes, read without waiting on it) and checks that it is a
// recording, as the recorder writes one: the restore of its own
// start.zsnap, once and first, then waits, inputs (click, key, menu,
// button, name, type, close), draws and answers, and comments; nothing that
// names another file or changes the machine otherwise, and waits of at most
// kMostRecordingSpanMs in all. The reason, "FILE, line N: ...", for
// anything else.
std::variant<RecordingScript, QString> read_recording_script(const QString& folder);

}  // namespace zorvane::trace
