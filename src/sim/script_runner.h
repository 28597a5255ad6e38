#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <ostream>

#include "core/machine.h"
#include "core/random_source.h"
#include "sim/script_parser.h"
#include "sim/trace_writer.h"

namespace zorvane::sim {

struct ScriptOptions {
  uint64_t seed = 1;
  QString program_dir;
};

// Runs a script against one machine in virtual time. Exit codes: 0 when every
// line ran, 1 when an `until` never held, 2 for a line that cannot run.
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

  TraceWriter trace_;
  QueuedRandom random_;
  Machine machine_;
  QString error_;
};

}  // namespace zorvane::sim
