/*
 * Checks the machine's state after the load, each input and each tick, and throws BrokenInvariant
 * at the first break. broken_rule runs three checks in order and returns the first message. start_
 * keeps the loaded state for the counter check, while ledger_ is advanced on each call to
 * broken_rule, so states must reach it one by one in the order they occur.
 */
#include "sim/play/soak/rule_checker.h"

#include "core/machine.h"
#include "machine/counter_ranges.h"
#include "machine/player_input.h"
#include "sim/play/soak/finite_numbers.h"
#include "trace/input_text.h"

namespace zorvane::sim {

RuleChecker::RuleChecker(const UnitPlan& plan, const Machine& m)
    : plan_(plan), start_(m.state), ledger_(m.state) {
  if (std::optional<std::string> broken = broken_rule(m.state)) fail(m, "as loaded", *broken);
}

bool RuleChecker::after_input(const Machine& m, const PlayerInput& input, int64_t /*questions*/) {
  if (std::optional<std::string> broken = broken_rule(m.state)) {
    fail(m, "after " + trace::input_text(input).toStdString(), *broken);
  }
  // Always returns true; a broken rule ends the play by the throw in fail, not through this
  // result.
  return true;
}

void RuleChecker::after_tick(const Machine& m, TimerId tick) {
  if (std::optional<std::string> broken = broken_rule(m.state)) {
    fail(m, "after a tick of " + std::string(timer_name(tick)), *broken);
  }
}

std::optional<std::string> RuleChecker::broken_rule(const MachineState& now) {
  // A NaN compares false with everything, so it goes first.
  if (std::optional<std::string> broken = not_finite(now)) return broken;
  // The ledger's next is reached only when the state passed both earlier checks.
  if (std::optional<std::string> broken = counter_out_of_range(now, start_)) return broken;
  return ledger_.next(now);
}

void RuleChecker::fail(const Machine& m, const std::string& event, const std::string& rule) const {
  // The message carries the unit's index and seed, plus the machine timers' current virtual time
  // in ms.
  const std::string what = "unit " + std::to_string(plan_.index) + " (seed " +
                           std::to_string(plan_.seed) + ") broke a rule at " +
                           std::to_string(m.timers.now()) + " ms, " + event + ": " + rule;
  throw BrokenInvariant(what);
}

}  // namespace zorvane::sim
