#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "core/controls.h"
#include "core/state_fields.h"
#include "core/timers.h"
#include "machine/player_input.h"
#include "trace/recording_lines.h"
#include "trace/script_words.h"

namespace zorvane::sim {

struct UntilCommand {
  enum class Kind { enabled, disabled, display, timer_on, timer_off };
  Kind kind;
  Control control{};
  TimerId timer{};
  QString text;
  int64_t within_ms = 60000;
  // The condition as written, for the failure message.
  QString description;
};

struct SetCommand {
  const StateField* field;
  // For the high-score lists: the entry 1..10; 0 for a plain variable.
  int index = 0;
  std::variant<int16_t, float, QString> value;
};

struct DumpCommand {};

// Writes the machine as it stands to a snapshot file; a relative FILE lies
// beside the script.
struct SnapshotCommand {
  QString file;
};

// A line of a script: the lines of a recording (waits, inputs, draws,
// answers, a restore) and the script's own.
using Command =
    std::variant<trace::WaitCommand, UntilCommand, SetCommand, trace::DrawsCommand, DumpCommand,
                 PlayerInput, trace::AnswerCommand, SnapshotCommand, trace::RestoreCommand>;

// Parses one script line; nothing for a blank or comment line.
std::optional<Command> parse_line(const QString& line);

}  // namespace zorvane::sim
