#pragma once

#include <cstdint>

namespace zorvane {

struct Machine;

// The hold flag of reel 1, 2 or 3: -1 held, 0 not.
int16_t& held(Machine& m, int reel);
int16_t held(const Machine& m, int reel);
int held_count(const Machine& m);

// Ends the holds of a game: no offer, nothing held, the hold lamps dark.
void reset_holds(Machine& m);

}  // namespace zorvane
