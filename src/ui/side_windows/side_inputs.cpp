#include "ui/side_windows/side_inputs.h"

#include <string>

#include "core/machine.h"
#include "trace/recorder.h"
#include "ui/window/wall_clock_driver.h"
#include "windows/window_buttons.h"

namespace zorvane::ui {

void press_side_button(WallClockDriver& clock, Machine& m, SideWindow window,
                       std::string_view control) {
  clock.input([&m, window, name = std::string(control)] { press_window_button(m, window, name); },
              sim::button_line(window, control));
}

void close_side_window_by_frame(WallClockDriver& clock, Machine& m, SideWindow window) {
  if (!is_side_window_open(m, window)) return;
  clock.input([&m, window] { close_side_window(m, window); }, sim::close_line(window));
}

}  // namespace zorvane::ui
