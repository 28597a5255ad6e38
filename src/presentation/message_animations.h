#pragma once

#include "core/timers.h"

namespace zorvane {

struct Machine;

// "I LIKE IT": grows from the middle, alternates, blinks.
void ilikeit_Timer(Machine& m);
// "DONT HOLD ANY" and "LET 'EM SPIN": typed with a turning cursor, blinked,
// then the credit line comes back.
void dontholdany_Timer(Machine& m);
void letemspin_Timer(Machine& m);

// Starts one of the three animations. They share one step counter, so a
// running one is stopped first and the new one plays from its beginning.
void start_message_animation(Machine& m, TimerId animation);

}  // namespace zorvane
