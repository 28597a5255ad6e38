#include "core/machine.h"

namespace zorvane {

bool run_next_tick(Machine& m, int64_t limit) {
  const std::optional<TimerId> due = m.timers.take_due(limit);
  if (!due) return false;
  if (TimerHandler handler = timer_handler(*due)) handler(m);
  return true;
}

void advance_to(Machine& m, int64_t t) {
  while (run_next_tick(m, t)) {
  }
}

void show(Machine& m, Control c, Image image) {
  Panel::ControlFace& face = m.panel.controls[index_of(c)];
  if (face.image == image) return;
  face.image = image;
  m.out.picture_changed(c, image);
}

void set_enabled(Machine& m, Control c, bool enabled) {
  Panel::ControlFace& face = m.panel.controls[index_of(c)];
  if (face.enabled == enabled) return;
  face.enabled = enabled;
  m.out.enabled_changed(c, enabled);
}

void set_check(Machine& m, MenuCheck item, bool checked) {
  bool& mark = m.panel.checks[static_cast<std::size_t>(item)];
  if (mark == checked) return;
  mark = checked;
  m.out.menu_check_changed(item, checked);
}

}  // namespace zorvane
