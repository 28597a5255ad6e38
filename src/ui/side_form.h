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
};

}  // namespace zorvane::ui
