#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "core/controls.h"
#include "core/outputs.h"
#include "core/state_fields.h"
#include "core/timers.h"
#include "machine/menu_commands.h"

namespace zorvane::sim {

// A line the driver cannot run; `what()` is the reason, without the line.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WaitCommand {
  int64_t ms;
};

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

struct DrawsCommand {
  std::vector<int> values;
};

struct DumpCommand {};

struct ClickCommand {
  Control control;
};

struct MenuItemCommand {
  MenuCommand command;
};

struct KeyCommand {
  int code;
};

// The answer to the next Yes/No question.
struct AnswerCommand {
  bool yes;
};

// A command button of a side window.
struct ButtonCommand {
  SideWindow window;
  std::string control;
};

// Types a name into the name-entry box and presses "Enter Name".
struct NameCommand {
  QString text;
};

// Types into the name-entry box without pressing anything.
struct TypeCommand {
  QString text;
};

// Closes a window through its frame: the machine window when no side
// window is named.
struct CloseCommand {
  std::optional<SideWindow> window;
};

// Writes the machine as it stands to a snapshot file, or takes its place
// from one; a relative FILE lies beside the script.
struct SnapshotCommand {
  QString file;
};
struct RestoreCommand {
  QString file;
};

using Command =
    std::variant<WaitCommand, UntilCommand, SetCommand, DrawsCommand, DumpCommand, ClickCommand,
                 MenuItemCommand, KeyCommand, AnswerCommand, ButtonCommand, NameCommand,
                 TypeCommand, CloseCommand, SnapshotCommand, RestoreCommand>;

// Splits a line into words; a double-quoted word may hold spaces and the
// escapes \" and \\. `#` outside quotes starts a comment.
struct Token {
  QString text;
  bool quoted = false;
};
std::vector<Token> tokenize(const QString& line);

// Parses one script line; nothing for a blank or comment line.
std::optional<Command> parse_line(const QString& line);

}  // namespace zorvane::sim
