#pragma once

namespace zorvane {

struct Machine;

// Offers holds for the next game: one time in three at random, and after a
// line with two pounds, cherries or melons while `pair_holds` allows it.
// Never withdraws an offer.
void decide_hold_offer(Machine& m);

}  // namespace zorvane
