#pragma once

namespace zorvane {

struct Machine;

// A streak spin acts out a prize already drawn: nine steps a reel, then the
// reel shows its part of the winning line.
void spinreel1_Timer(Machine& m);
void spinreel2_Timer(Machine& m);
void spinreel3_Timer(Machine& m);

void streak_reel1(Machine& m);
void streak_reel2(Machine& m);
// Shows the last reel, sets the prize and hands it to the cash ladder.
void streak_reel3(Machine& m);

}  // namespace zorvane
