#pragma once

#include "core/outputs.h"

namespace zorvane {
struct Machine;
}

namespace zorvane::ui {

class WallClockDriver;

// A side window closed by its frame, while the machine holds it open.
void close_side_window_by_frame(WallClockDriver& clock, Machine& m, SideWindow window);

}  // namespace zorvane::ui
