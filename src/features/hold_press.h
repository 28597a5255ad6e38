#pragma once

namespace zorvane {

struct Machine;

// A hold button: a bad hold while advice stands, a nudge while nudges are
// left, else a hold when holds are offered.
void press_hold1(Machine& m);
void press_hold2(Machine& m);
void press_hold3(Machine& m);
void press_hold(Machine& m, int reel);
// Counts a like pair held in a row; the third gives LET 'EM SPIN.
void check_pair_hold(Machine& m);
// Releases the holds; after a bad hold the DONT HOLD ANY offer stands again.
void cancel_holds(Machine& m);
// Holds after a nudge phase without a win, with DONT HOLD ANY advice when a
// like pair shows.
void decide_holds_after_nudges(Machine& m);

}  // namespace zorvane
