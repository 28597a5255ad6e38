#pragma once

namespace zorvane {

struct Machine;

// Reads the win line and the streak lamps once the reels rest: a streak
// takes precedence over a paying line, which goes to the cash ladder.
void evaluate_win(Machine& m);

}  // namespace zorvane
