#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <ostream>

#include "core/machine.h"
#include "core/random_source.h"
#include "core/storage.h"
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
// ended, 1 when an `until` never held, 2 for a line that cannot run.
class ScriptRunner {
 public:
  ScriptRunner(const ScriptOptions& options, std::ostream* trace);

  int run(const QStringList& lines);
  // Why the run stopped early: "line N: reason".
  const QString& error() const { return error_; }
  const Machine& machine() const { return machine_; }

 private:
  void execute(const WaitCommand& c);
  bool execute(const UntilCommand& c);
  void execute(const SetCommand& c);
  void execute(const DrawsCommand& c);
  void press_button(SideWindow window, const std::string& control);

  ScriptOutputs trace_;
  QueuedRandom random_;
  std::unique_ptr<Storage> storage_;
  Machine machine_;
  QString error_;
};

}  // namespace zorvane::sim
