#pragma once

#include <QWidget>

namespace zorvane::ui {

// A window beside the machine window. It draws what the machine's record of
// it says (Machine::windows) and hands its buttons to the machine; whether
// it is shown is the machine's decision too.
class SideForm {
 public:
  virtual ~SideForm() = default;
  virtual QWidget& widget() = 0;
  // The machine has opened the window afresh.
  virtual void opened() {}
  // Shows the machine's record of the window as it stands.
  virtual void refresh() = 0;
  // Whether the window opens beside a showing machine window and leaves it
  // the keyboard, so the machine's keys go on working; the player clicks
  // the window to turn to it.
  virtual bool opens_quietly() const { return false; }
};

}  // namespace zorvane::ui
