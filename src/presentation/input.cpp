/*
 * Drops clicks on controls that are not clickable or not enabled.
 */
#include "presentation/input.h"

#include "core/machine.h"

namespace zorvane {

void click(Machine& m, Control c) {
  if (!is_clickable(c) || !is_enabled(m, c)) return;
  switch (c) {
    default:
      break;
  }
}

}  // namespace zorvane
