#include "core/machine.h"

namespace zorvane {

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
