#pragma once

#include <QString>

namespace zorvane {

struct Machine;

// "Refill Key": opens the statistics window, or shows the one already open.
void statscreen_Click(Machine& m);
// Twice a second while the window is open: the percentage and every box.
void percentagetimer_Timer(Machine& m);
// "Back".
void statistics_back(Machine& m);
// "Reset", after the player confirms it.
void statistics_reset(Machine& m);

// A number cut to its first five characters, as the boxes show percentages.
QString first_five(float value);
QString percent_text(float percent);
QString difference_text(float percent);

}  // namespace zorvane
