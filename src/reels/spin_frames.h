#pragma once

namespace zorvane {

struct Machine;

// Shows the spin frames of step 1 to 8 (5 to 8 repeat 1 to 4) on the reels
// from `first_reel` to 3; the reels turn one frame apart. Held reels are
// passed over when `skip_held` says so.
void show_spin_frames(Machine& m, int first_reel, int step, bool skip_held);

}  // namespace zorvane
