#pragma once

#include <string_view>

#include "core/outputs.h"

namespace zorvane {
struct Machine;
}

namespace zorvane::ui {

class WallClockDriver;

// A command button of a side window pressed by the player, by its control
// name, as the machine knows its buttons and a recording writes them.
void press_side_button(WallClockDriver& clock, Machine& m, SideWindow window,
                       std::string_view control);
// A side window closed by its frame, while the machine holds it open.
void close_side_window_by_frame(WallClockDriver& clock, Machine& m, SideWindow window);

}  // namespace zorvane::ui
