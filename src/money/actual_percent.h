#pragma once

namespace zorvane {

struct Machine;

// What was paid out as a percentage of what was staked, held within the
// range of a float. `money_in` must not be zero.
float books_percent(float money_out, float money_in);

// Recomputes the payout percentage from the books. With nothing staked yet
// (only a hand-edited machine file gets there) it reads 0 rather than
// dividing by zero.
void update_actual_percent(Machine& m);

}  // namespace zorvane
