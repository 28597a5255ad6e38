#pragma once

namespace zorvane {

struct Machine;

// Lights the grid lamps where the reel windows show a streak S, and sets the
// reels' streak lamps to match. It only lights; it never darkens.
void light_streak_grid(Machine& m);
// Darkens all nine lamps and forgets the streak colour of every reel that is
// not held (a held reel keeps its position, and so its S).
void clear_streak_grid(Machine& m);

}  // namespace zorvane
