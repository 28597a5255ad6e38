#pragma once

#include "core/outputs.h"

namespace zorvane::ui {

// What the machine asks of the program's windows beyond the machine face:
// the hand-over from the splash, the side windows, the help page and the end.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual void splash_finished() = 0;
  virtual void show_side_window(SideWindow window) = 0;
  virtual void hide_side_window(SideWindow window) = 0;
  virtual void side_window_changed(SideWindow window) = 0;
  virtual void hide_machine_window() = 0;
  virtual void open_help() = 0;
  virtual void end_program() = 0;
};

}  // namespace zorvane::ui
