#include "sim/script_runner.h"

#include "presentation/display.h"
#include "presentation/input.h"
#include "presentation/menu_commands.h"
#include "sim/script_parser.h"

namespace zorvane::sim {

namespace {

bool holds(const Machine& m, const UntilCommand& c) {
  switch (c.kind) {
    case UntilCommand::Kind::enabled:
      return is_enabled(m, c.control);
    case UntilCommand::Kind::disabled:
      return !is_enabled(m, c.control);
    case UntilCommand::Kind::display:
      return shown_text(m.panel.cells).contains(c.text);
    case UntilCommand::Kind::timer_on:
      return m.timers.is_enabled(c.timer);
    case UntilCommand::Kind::timer_off:
      return !m.timers.is_enabled(c.timer);
  }
  return false;
}

}  // namespace

ScriptRunner::ScriptRunner(const ScriptOptions& options, std::ostream* trace)
    : trace_(trace), random_(options.seed), machine_(trace_, random_, MachineConfig{options.program_dir}) {
  trace_.attach(&machine_);
  // The run begins as the machine window loads; the splash is already gone.
  machine_.timers.disable(TimerId::Timer1);
}

void ScriptRunner::execute(const WaitCommand& c) { advance_to(machine_, machine_.timers.now() + c.ms); }

bool ScriptRunner::execute(const UntilCommand& c) {
  const int64_t deadline = machine_.timers.now() + c.within_ms;
  if (holds(machine_, c)) return true;
  // Tick by tick, so the run stops at the very tick the condition holds.
  while (run_next_tick(machine_, deadline)) {
    if (holds(machine_, c)) return true;
  }
  return false;
}

void ScriptRunner::execute(const SetCommand& c) {
  std::visit(
      [&](auto member) {
        using Member = std::remove_cvref_t<decltype(machine_.state.*member)>;
        if constexpr (std::is_same_v<Member, std::array<float, 10>>) {
          (machine_.state.*member)[static_cast<std::size_t>(c.index - 1)] = std::get<float>(c.value);
        } else if constexpr (std::is_same_v<Member, std::array<QString, 10>>) {
          (machine_.state.*member)[static_cast<std::size_t>(c.index - 1)] = std::get<QString>(c.value);
        } else {
          machine_.state.*member = std::get<Member>(c.value);
        }
      },
      c.field->member);
}

void ScriptRunner::execute(const DrawsCommand& c) {
  for (int v : c.values) random_.queue(v);
}

int ScriptRunner::run(const QStringList& lines) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString where = QStringLiteral("line %1: ").arg(i + 1);
    try {
      const std::optional<Command> command = parse_line(lines.at(i));
      if (!command) continue;
      bool ok = true;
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
            } else if constexpr (std::is_same_v<C, ClickCommand>) {
              click(machine_, c.control);
            } else if constexpr (std::is_same_v<C, MenuItemCommand>) {
              menu_command(machine_, c.command);
            } else {
              execute(c);
            }
          },
          *command);
      if (!ok) return 1;
    } catch (const ScriptError& e) {
      error_ = where + QString::fromStdString(e.what());
      return 2;
    } catch (const DrawOutOfRange& e) {
      error_ = where + QString::fromStdString(e.what());
      return 2;
    }
  }
  return 0;
}

}  // namespace zorvane::sim
