#pragma once

#include "core/controls.h"

namespace zorvane {

struct Machine;

// A click on a picture control. It reaches the machine only while the
// control is enabled, as on the cabinet a dark button is dead.
void click(Machine& m, Control c);

}  // namespace zorvane
