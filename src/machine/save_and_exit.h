#pragma once

namespace zorvane {

struct Machine;

// Leaving the game, by "Exit" or by closing the window: both files are
// written; winnings that earn a place in the high-score table go on to the
// name entry, otherwise the program ends.
void save_and_exit(Machine& m);

}  // namespace zorvane
