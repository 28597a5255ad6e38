#pragma once

namespace zorvane {

struct Machine;

// The boot show: the version message, two spins through the blurred frames
// around the stake and jackpot line, the saved reels, and at last the
// credit line with start enabled. Step k runs on tick k + 1.
void init_timer_Timer(Machine& m);

}  // namespace zorvane
