#include "core/panel.h"

namespace zorvane {

Panel::Panel() {
  cells.fill(Image::unset);
  // Start is the one button created disabled: the boot show enables it.
  controls[index_of(Control::start)].enabled = false;
}

}  // namespace zorvane
