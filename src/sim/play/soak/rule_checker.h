#pragma once

#include <optional>
#include <string>

#include "core/machine_state.h"
#include "core/timers.h"
#include "sim/play/books/books_ledger.h"
#include "sim/play/play_listener.h"
#include "sim/play/play_session.h"
#include "sim/play/work_units.h"

namespace zorvane {
struct Machine;
}

namespace zorvane::sim {

// A rule the machine keeps was broken; the run stops as for a stuck machine.
class BrokenInvariant : public StuckMachine {
 public:
  using StuckMachine::StuckMachine;
};

// Checks the machine's rules through one unit (`play --check-invariants`):
// after the load, every input and every tick, no float of the state is NaN or
// infinite (finite_numbers.h), every 16-bit counter is within its range
// (counter_ranges.h) and the books follow their ledger, with neither the
// credits nor the bank below zero (books_ledger.h).
// On a break the session tells its other listeners before the run stops.
class RuleChecker final : public TickListener {
 public:
  // Takes the machine as loaded; throws BrokenInvariant when that already
  // breaks a rule.
  RuleChecker(const UnitPlan& plan, const Machine& m);

  // Throw BrokenInvariant naming the unit, its seed, the virtual time, the
  // event and the rule.
  bool after_input(const Machine& m, const PlayerInput& input, int64_t questions) override;
  void after_tick(const Machine& m, TimerId tick) override;

  // The first rule `now` breaks, the books taken on to it.
  std::optional<std::string> broken_rule(const MachineState& now);

 private:
  [[noreturn]] void fail(const Machine& m, const std::string& event, const std::string& rule) const;

  UnitPlan plan_;
  MachineState start_;
  BooksLedger ledger_;
};

}  // namespace zorvane::sim
