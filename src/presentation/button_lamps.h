#pragma once

namespace zorvane {

struct Machine;

// Flashes the lamps of the buttons the player may, or should, press now;
// holds that the machine hints at flash fast.
void butflash_Timer(Machine& m);

}  // namespace zorvane
