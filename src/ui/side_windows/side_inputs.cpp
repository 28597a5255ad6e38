/*
 * Sends the machine a CloseInput for a side window closed by its frame, but only while the machine
 * still holds that window open.
 */
#include "ui/side_windows/side_inputs.h"

#include "core/machine.h"
#include "ui/window/wall_clock_driver.h"
#include "windows/window_buttons.h"

namespace zorvane::ui {

void close_side_window_by_frame(WallClockDriver& clock, Machine& m, SideWindow window) {
  if (!is_side_window_open(m, window)) return;
  clock.input(CloseInput{window});
}

}  // namespace zorvane::ui
