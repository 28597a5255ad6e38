#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>

#include "core/machine.h"
#include "core/random_source.h"
#include "sim/script_outputs.h"
#include "sim/script_parser.h"
#include "storage/open_data_folder.h"

namespace zorvane::sim {

struct ScriptOptions {
  uint64_t seed = 1;
  QString program_dir;
  // The folder of game.dat and hscore.dat; empty keeps the files in memory,
  // so the machine starts fresh and leaves nothing behind.
  QString data_dir;
  QLocale locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
  // Where the files a script names (snapshots) are looked for.
  QString script_dir;
};

// Runs a script against one machine in virtual time, from the moment the
// machine window loads. Exit codes: 0 when every line ran or the program
// ended, 1 when an `until` never held, 2 for a line that cannot run or a
// data folder the run may not save into (another copy holds it, or it
// cannot be written), 3 when a save failed.
class ScriptRunner {
 public:
  ScriptRunner(const ScriptOptions& options, std::ostream* trace);

  int run(const QStringList& lines);
  // Why the run stopped early or failed: "line N: reason", or what kept
  // the machine from being saved.
  const QString& error() const { return error_; }
  // Temporaries of an unfinished save that could not be cleared away.
  const QStringList& left_over() const { return folder_.left_over; }
  const Machine& machine() const { return machine_; }
  bool program_ended() const { return trace_.program_ended(); }
  // Hears every tick right after its handler has run; one that returns
  // false stops the run there (exit code 1, with the listener's reason).
  using TickListener = std::function<bool(TimerId)>;
  void listen_to_ticks(TickListener listener) { tick_listener_ = std::move(listener); }

 private:
  int run_lines(const QStringList& lines);
  void execute(const trace::WaitCommand& c);
  bool execute(const UntilCommand& c);
  void execute(const SetCommand& c);
  void execute(const trace::DrawsCommand& c);
  void execute(const SnapshotCommand& c);
  void execute(const trace::RestoreCommand& c);
  // Runs the next tick due by `deadline`; false when none is due or the
  // tick listener stops the run.
  bool tick(int64_t deadline);
  QString script_file(const QString& name) const;

  ScriptOutputs trace_;
  QueuedRandom random_;
  OpenedDataFolder folder_;
  Machine machine_;
  QString error_;
  QString script_dir_;
  TickListener tick_listener_;
  bool stopped_ = false;
};

}  // namespace zorvane::sim
