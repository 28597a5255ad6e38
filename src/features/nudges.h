#pragma once

namespace zorvane {

struct Machine;

// After a losing spin with no holds offered: one time in three the machine
// gives plain, random or skill nudges, chosen by the drift pot.
void award_nudges(Machine& m);

void skill_nudges_Timer(Machine& m);
void pseudo_nudges_Timer(Machine& m);
void addnudges_Timer(Machine& m);
void nudgetimer_Timer(Machine& m);

// Moves a reel down one symbol and looks at the line again.
void nudge_reel1(Machine& m);
void nudge_reel2(Machine& m);
void nudge_reel3(Machine& m);
// The nudge of reel 1, 2 or 3.
void nudge_reel(Machine& m, int reel);

}  // namespace zorvane
