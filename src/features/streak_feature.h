#pragma once

namespace zorvane {

struct Machine;

// The announcement before each streak spin: fanfare, blinking title, then
// HERE WE GO and the chase.
void start_winstreak_Timer(Machine& m);
// Draws the ladder position the next streak spin pays, by the streak's colour.
void begin_streak_spin(Machine& m);

// The lamp chase on the grid while a streak lasts.
void redstreak_Timer(Machine& m);
void bluestreak_Timer(Machine& m);
void mixedstreak_Timer(Machine& m);

}  // namespace zorvane
