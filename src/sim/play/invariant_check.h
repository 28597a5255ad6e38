#pragma once

#include <optional>
#include <string>

#include "core/machine_state.h"
#include "core/timers.h"
#include "sim/play/books_ledger.h"
#include "sim/play/play_session.h"
#include "sim/play/work_units.h"

namespace zorvane {
struct Machine;
}

namespace zorvane::sim {

struct PlayerInput;
class MomentWatch;

// A rule the machine keeps was broken; the run stops as for a stuck machine.
class BrokenInvariant : public StuckMachine {
 public:
  using StuckMachine::StuckMachine;
};

// The soak's watch over one machine (`play --check-invariants`): after the
// load, every input and every tick, no float of the state is NaN or
// infinite (finite_numbers.h), every 16-bit counter is within its range
// (counter_ranges.h) and the books follow their ledger, with neither the
// credits nor the bank below zero (books_ledger.h).
class InvariantCheck {
 public:
  // Takes the machine as loaded; throws BrokenInvariant when that already
  // breaks a rule. A watch, when given, is told of the break first.
  InvariantCheck(const UnitPlan& plan, const Machine& m, MomentWatch* watch = nullptr);

  // Throw BrokenInvariant naming the unit, its seed, the virtual time, the
  // event and the rule.
  void after_input(const Machine& m, const PlayerInput& input);
  void after_tick(const Machine& m, TimerId tick);

  // The first rule `now` breaks, the books taken on to it.
  std::optional<std::string> broken_rule(const MachineState& now);

 private:
  [[noreturn]] void fail(const Machine& m, const std::string& event, const std::string& rule) const;

  UnitPlan plan_;
  MomentWatch* watch_;
  MachineState start_;
  BooksLedger ledger_;
};

}  // namespace zorvane::sim
