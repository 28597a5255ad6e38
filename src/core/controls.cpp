/*
 * Finds a control by its table name with a linear search, giving no value when no row's name
 * matches exactly.
 */
#include "core/controls.h"

#include <algorithm>

namespace zorvane {

std::optional<Control> control_by_name(std::string_view name) {
  const auto* it = std::find_if(kControlTable.begin(), kControlTable.end(),
                                [name](const ControlSpec& s) { return s.name == name; });
  if (it == kControlTable.end()) return std::nullopt;
  return it->control;
}

}  // namespace zorvane
