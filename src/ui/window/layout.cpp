/*
 * Returns the first clickable control, in enum order, whose layout rectangle holds the canvas
 * point.
 */
#include "ui/window/layout.h"

namespace zorvane::ui {

std::optional<Control> clickable_control_at(int x, int y) {
  for (const ControlPlace& place : kControlLayout) {
    if (is_clickable(place.control) && place.rect.contains(x, y)) return place.control;
  }
  return std::nullopt;
}

}  // namespace zorvane::ui
