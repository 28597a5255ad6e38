#pragma once

#include <array>

#include "core/controls.h"
#include "core/images.h"

namespace zorvane {

// The observable face of the machine: which library picture each control
// shows, whether it takes clicks, and the option check marks. Only the
// window knows how these look.
struct Panel {
  struct ControlFace {
    Image image = Image::unset;
    bool enabled = true;
  };

  Panel();

  std::array<ControlFace, kControlCount> controls{};
  std::array<Image, kDisplayCells> cells{};
  std::array<bool, kMenuCheckCount> checks{};

  Image image(Control c) const { return controls[index_of(c)].image; }
  bool enabled(Control c) const { return controls[index_of(c)].enabled; }
  bool checked(MenuCheck m) const { return checks[static_cast<std::size_t>(m)]; }
};

}  // namespace zorvane
