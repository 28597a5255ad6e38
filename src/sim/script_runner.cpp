/*
 * ScriptRunner plays script lines against one machine in virtual time. The constructor builds the
 * machine with the runner's trace writer, random source and data folder, attaches the trace,
 * points the machine's storage at the folder, and boots it. run refuses a folder that cannot save,
 * then hands each line to run_lines, which parses it, sends player inputs through perform and
 * carries out the other commands itself. tick advances the machine one timer tick up to a deadline
 * and lets an optional listener stop the run; the stop is kept in stopped_. The exit codes are 0
 * for done or ended, 1 when the run went another way, 2 for a script error and 3 for failed saves.
 */
#include "sim/script_runner.h"

#include <QDateTime>
#include <QDir>

#include "core/machine_snapshot.h"
#include "machine/player_input.h"
#include "machine/snapshot_file.h"
#include "machine/start_up.h"
#include "machine/ticks.h"
#include "presentation/display.h"
#include "sim/script_parser.h"
#include "storage/data_folder.h"
#include "storage/memory_storage.h"

namespace zorvane::sim {

namespace {

bool holds(const Machine& m, const UntilCommand& c) {
  switch (c.kind) {
    case UntilCommand::Kind::enabled:
      return is_enabled(m, c.control);
    case UntilCommand::Kind::disabled:
      return !is_enabled(m, c.control);
    case UntilCommand::Kind::display:
      // The condition holds when the text appears anywhere in the panel's shown text.
      return shown_text(m.panel.cells).contains(c.text);
    case UntilCommand::Kind::timer_on:
      return m.timers.is_enabled(c.timer);
    case UntilCommand::Kind::timer_off:
      return !m.timers.is_enabled(c.timer);
  }
  return false;
}

// An empty data_dir gives storage held in memory, so the run writes nothing to disk.
OpenedDataFolder open_folder(const QString& data_dir) {
  if (!data_dir.isEmpty()) return open_data_folder(data_dir, &QDateTime::currentDateTime);
  OpenedDataFolder memory;
  memory.storage = std::make_unique<WatchedStorage>(std::make_unique<MemoryStorage>());
  return memory;
}

}  // namespace

ScriptRunner::ScriptRunner(const ScriptOptions& options, std::ostream* trace)
    : trace_(trace),
      random_(options.seed),
      folder_(open_folder(options.data_dir)),
      machine_(trace_, random_, MachineConfig{options.program_dir, options.locale}),
      script_dir_(options.script_dir) {
  // The machine only borrows the storage; folder_ keeps ownership of it for the runner's life.
  trace_.attach(&machine_);
  machine_.storage = folder_.storage.get();
  // The run begins as the machine window loads: the splash has set what it
  // sets and is gone.
  boot_machine(machine_);
}

// Returns false either when no tick falls before the deadline or when the listener refuses one.
// stopped_ tells the two cases apart.
bool ScriptRunner::tick(int64_t deadline) {
  const std::optional<TimerId> ticked = run_next_tick(machine_, deadline);
  if (!ticked) return false;
  if (tick_listener_ && !tick_listener_(*ticked)) {
    stopped_ = true;
    return false;
  }
  return true;
}

// Runs every tick up to now + ms. A listener stop also ends the wait, and run_lines then returns
// 1.
void ScriptRunner::execute(const trace::WaitCommand& c) {
  const int64_t deadline = machine_.timers.now() + c.ms;
  // Nothing runs once the program has ended.
  while (!trace_.program_ended() && tick(deadline)) {
  }
}

// The condition is checked once before any tick, so a condition that already holds takes no time.
// With now = 1000 and within 500, ticks are run up to 1500.
bool ScriptRunner::execute(const UntilCommand& c) {
  const int64_t deadline = machine_.timers.now() + c.within_ms;
  if (holds(machine_, c)) return true;
  // Tick by tick, so the run stops at the very tick the condition holds.
  while (tick(deadline)) {
    if (holds(machine_, c) || trace_.program_ended()) return true;
  }
  // After a listener stop this returns true, so the failure is reported as the stop rather than as
  // the until timing out.
  return stopped_;
}

// The parser has already made the value's type match the field, and it has checked that a list
// entry lies in 1..10, which is slot 0..9 here.
void ScriptRunner::execute(const SetCommand& c) {
  std::visit(
      [&](auto member) {
        using Member = std::remove_cvref_t<decltype(machine_.state.*member)>;
        if constexpr (std::is_same_v<Member, std::array<float, 10>>) {
          (machine_.state.*member)[static_cast<std::size_t>(c.index - 1)] =
              std::get<float>(c.value);
        } else if constexpr (std::is_same_v<Member, std::array<QString, 10>>) {
          (machine_.state.*member)[static_cast<std::size_t>(c.index - 1)] =
              std::get<QString>(c.value);
        } else {
          machine_.state.*member = std::get<Member>(c.value);
        }
      },
      c.field->member);
}

// The values are queued on the random source, to be taken by the draws that follow.
void ScriptRunner::execute(const trace::DrawsCommand& c) {
  for (int v : c.values) random_.queue(v);
}

// Relative names resolve against the script's folder, or the working directory when none is set;
// an absolute name is kept as it is.
QString ScriptRunner::script_file(const QString& name) const {
  return QDir(script_dir_.isEmpty() ? QDir::currentPath() : script_dir_).filePath(name);
}

void ScriptRunner::execute(const SnapshotCommand& c) {
  const QString path = script_file(c.file);
  if (const std::optional<QString> failed = write_snapshot_file(path, capture(machine_))) {
    throw trace::ScriptError(
        QStringLiteral("cannot write the snapshot %1: %2").arg(path, *failed).toStdString());
  }
}

// A snapshot that cannot be loaded becomes a ScriptError, which returns code 2.
void ScriptRunner::execute(const trace::RestoreCommand& c) {
  std::variant<MachineImage, QString> read = load_snapshot(script_file(c.file));
  if (const auto* reason = std::get_if<QString>(&read))
    throw trace::ScriptError(reason->toStdString());
  // The run's own random source takes any state, so this cannot fail.
  put_back(machine_, std::get<MachineImage>(read));
}

// The save check comes before any line is played.
int ScriptRunner::run(const QStringList& lines) {
  // A run that cannot keep what it plays is refused rather than reported
  // as done.
  if (!folder_.use.can_save()) {
    error_ = QStringLiteral("cannot save the machine: %1").arg(folder_.use.reason);
    return 2;
  }
  const int code = run_lines(lines);
  // Failed writes are only reported on a run that otherwise succeeded, where they turn code 0 into
  // 3.
  const QStringList& failed = folder_.storage->failed_writes();
  if (code != 0 || failed.isEmpty()) return code;
  error_ =
      QStringLiteral("the machine could not be saved: %1").arg(failed.join(QStringLiteral("; ")));
  return 3;
}

int ScriptRunner::run_lines(const QStringList& lines) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // The prefix numbers lines from 1 and goes before every error from this line.
    const QString where = QStringLiteral("line %1: ").arg(i + 1);
    try {
      const std::optional<Command> command = parse_line(lines.at(i));
      if (!command) continue;
      bool ok = true;
      // The player's inputs go to the machine as every driver gives them;
      // the rest is this runner's own.
      if (const auto* input = std::get_if<PlayerInput>(&*command)) {
        // A refused input becomes a ScriptError through fail, which is caught below as code 2.
        if (const std::optional<QString> refused = perform(machine_, *input)) trace::fail(*refused);
        // Once the program has ended, the lines that remain are ignored and the run counts as
        // done.
        if (trace_.program_ended()) return 0;
        continue;
      }
      std::visit(
          [&](const auto& c) {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, UntilCommand>) {
              ok = execute(c);
              if (!ok) {
                error_ = where + QStringLiteral("until %1 did not hold within %2 ms")
                                     .arg(c.description)
                                     .arg(c.within_ms);
              }
            } else if constexpr (std::is_same_v<C, DumpCommand>) {
              trace_.dump();
            } else if constexpr (std::is_same_v<C, trace::AnswerCommand>) {
              trace_.queue_answer(c.yes);
            } else if constexpr (std::is_same_v<C, trace::WaitCommand> ||
                                 std::is_same_v<C, SetCommand> ||
                                 std::is_same_v<C, trace::DrawsCommand> ||
                                 std::is_same_v<C, SnapshotCommand> ||
                                 std::is_same_v<C, trace::RestoreCommand>) {
              execute(c);
            }
          },
          *command);
      // A listener stop is checked first, so it is reported whatever the command was.
      if (stopped_) return 1;
      if (!ok) return 1;
      if (trace_.program_ended()) return 0;
    } catch (const trace::ScriptError& e) {
      error_ = where + QString::fromStdString(e.what());
      return 2;
    } catch (const DrawOutOfRange& e) {
      error_ = where + QString::fromStdString(e.what());
      return 2;
    } catch (const NoDrawQueued&) {
      // Only a run whose draws were all queued ahead (a recording) has no
      // generator behind the queue: the machine went its own way.
      error_ = where + QStringLiteral("a draw was taken at %1 ms that the script does not hold")
                           .arg(machine_.timers.now());
      return 1;
    }
  }
  return 0;
}

}  // namespace zorvane::sim
