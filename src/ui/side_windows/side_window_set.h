#pragma once

#include <array>
#include <functional>
#include <memory>

#include "core/outputs.h"
#include "ui/side_windows/side_form.h"

namespace zorvane::ui {

// The side windows of the program, each made the first time the machine
// shows it and kept, one of each, until the program ends. None is modal:
// the machine runs on behind them.
class SideWindowSet {
 public:
  using Factory = std::function<std::unique_ptr<SideForm>(SideWindow)>;

  // `owner` is the machine window, over which the side windows open.
  SideWindowSet(Factory make, QWidget* owner);

  void show(SideWindow window);
  void hide(SideWindow window);
  void changed(SideWindow window);

  // The window, if it has been made.
  SideForm* form(SideWindow window) const { return forms_[index(window)].get(); }

 private:
  static std::size_t index(SideWindow w) { return static_cast<std::size_t>(w); }

  Factory make_;
  QWidget* owner_;
  std::array<std::unique_ptr<SideForm>, 4> forms_;
};

}  // namespace zorvane::ui
