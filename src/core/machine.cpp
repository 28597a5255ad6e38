/*
 * Sets a menu check mark on the panel, telling the outputs only when the mark really changes.
 */
#include "core/machine.h"

namespace zorvane {

void set_check(Machine& m, MenuCheck item, bool checked) {
  bool& mark = m.panel.checks[static_cast<std::size_t>(item)];
  if (mark == checked) return;
  mark = checked;
  m.out.menu_check_changed(item, checked);
}

}  // namespace zorvane
