/*
 * Checks the machine state against its rules after the load, each input and each tick; on the
 * first break it tells the watch and throws.
 */
#include "sim/play/invariant_check.h"

#include "core/machine.h"
#include "machine/counter_ranges.h"
#include "sim/play/finite_numbers.h"
#include "sim/play/moment_watch.h"
#include "sim/play/player_input.h"

namespace zorvane::sim {

InvariantCheck::InvariantCheck(const UnitPlan& plan, const Machine& m, MomentWatch* watch)
    : plan_(plan), watch_(watch), start_(m.state), ledger_(m.state) {
  // start_ is the loaded state that counter ranges are judged against, and the ledger starts from
  // the same state.
  if (std::optional<std::string> broken = broken_rule(m.state)) fail(m, "as loaded", *broken);
}

void InvariantCheck::after_input(const Machine& m, const PlayerInput& input) {
  if (std::optional<std::string> broken = broken_rule(m.state)) {
    fail(m, "after " + describe(input), *broken);
  }
}

void InvariantCheck::after_tick(const Machine& m, TimerId tick) {
  if (std::optional<std::string> broken = broken_rule(m.state)) {
    fail(m, "after a tick of " + std::string(timer_name(tick)), *broken);
  }
}

std::optional<std::string> InvariantCheck::broken_rule(const MachineState& now) {
  // A NaN compares false with everything, so it goes first.
  if (std::optional<std::string> broken = not_finite(now)) return broken;
  // Only a state that passed the earlier checks advances the ledger.
  if (std::optional<std::string> broken = counter_out_of_range(now, start_)) return broken;
  return ledger_.next(now);
}

void InvariantCheck::fail(const Machine& m, const std::string& event,
                          const std::string& rule) const {
  const std::string what = "unit " + std::to_string(plan_.index) + " (seed " +
                           std::to_string(plan_.seed) + ") broke a rule at " +
                           std::to_string(m.timers.now()) + " ms, " + event + ": " + rule;
  // The watch hears of the break before the throw, so it can keep the moment.
  if (watch_) watch_->broke(m, what);
  throw BrokenInvariant(what);
}

}  // namespace zorvane::sim
