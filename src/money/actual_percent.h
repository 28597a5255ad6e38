#pragma once

namespace zorvane {

struct Machine;

// Recomputes the payout percentage from the books. With nothing staked yet
// (only a hand-edited machine file gets there) it reads 0 rather than
// dividing by zero.
void update_actual_percent(Machine& m);

}  // namespace zorvane
