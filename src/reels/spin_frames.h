#pragma once

namespace zorvane {

struct Machine;

// Shows the spin frames of a step, counted from 1 (every four steps the
// frames repeat), on the reels from `first_reel` to 3; the reels turn one
// frame apart. Held reels are passed over when `skip_held` says so. The reel
// spins and the boot show use them alike.
void show_spin_frames(Machine& m, int first_reel, int step, bool skip_held);

}  // namespace zorvane
