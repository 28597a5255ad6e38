#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <ostream>

#include "core/machine.h"
#include "core/open_data_folder.h"
#include "core/random_source.h"
#include "sim/script_outputs.h"
#include "sim/script_parser.h"

namespace zorvane::sim {

struct ScriptOptions {
  uint64_t seed = 1;
  QString program_dir;
  // The folder of game.dat and hscore.dat; empty keeps the files in memory,
  // so the machine starts fresh and leaves nothing behind.
  QString data_dir;
  QLocale locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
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

 private:
  int run_lines(const QStringList& lines);
  void execute(const WaitCommand& c);
  bool execute(const UntilCommand& c);
  void execute(const SetCommand& c);
  void execute(const DrawsCommand& c);
  void press_button(SideWindow window, const std::string& control);

  ScriptOutputs trace_;
  QueuedRandom random_;
  OpenedDataFolder folder_;
  Machine machine_;
  QString error_;
};

}  // namespace zorvane::sim
