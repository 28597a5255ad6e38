#pragma once

namespace zorvane {

struct Machine;

// The turning reels of a game: reelspin1 turns reels 1 to 3, reelspin2
// reels 2 and 3, reelspin3 reel 3; each stops its first reel at the end.
void reelspin1_Timer(Machine& m);
void reelspin2_Timer(Machine& m);
void reelspin3_Timer(Machine& m);

}  // namespace zorvane
