#pragma once

namespace zorvane {

struct Machine;

// Where a turning reel comes to rest in a normal spin, under the rules that
// keep the machine from paying too easily.
void stop_reel1(Machine& m);
void stop_reel2(Machine& m);
void stop_reel3(Machine& m);
void stop_reel(Machine& m, int reel);
// After the last reel of a normal spin.
void end_of_spin(Machine& m);

// The I LIKE IT spin: a reel shows the picture of the symbol it was given.
void match_reel1(Machine& m);
void match_reel2(Machine& m);
void match_reel3(Machine& m);
// The I LIKE IT stop of reel 1, 2 or 3.
void match_reel(Machine& m, int reel);

// A redraw loop could in principle go on forever on a contrived state;
// after this many draws the last result stands.
inline constexpr int kMaxRedraws = 1000;

}  // namespace zorvane
