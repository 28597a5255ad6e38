#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "machine/player_input.h"
#include "trace/script_words.h"

namespace zorvane::trace {

// The lines a recording is made of, which every script may hold too.

// The machine's time runs on this many milliseconds.
struct WaitCommand {
  int64_t ms;
};

// The draws the machine takes next, queued ahead of the input that takes
// them.
struct DrawsCommand {
  std::vector<int> values;
};

// The answer to the next Yes/No question.
struct AnswerCommand {
  bool yes;
};

// The machine takes the place of the one in a snapshot file; a relative
// FILE lies beside the script.
struct RestoreCommand {
  QString file;
};

using RecordingLine =
    std::variant<RestoreCommand, WaitCommand, PlayerInput, DrawsCommand, AnswerCommand>;

// The recording's line the words stand for; nothing when the first word is
// none of a recording's. A ScriptError says why the words are wrong.
std::optional<RecordingLine> parse_recording_line(const std::vector<Token>& tokens);

// The line as a recording writes it, which parse_recording_line reads back.
QString recording_line_text(const RecordingLine& line);

}  // namespace zorvane::trace
