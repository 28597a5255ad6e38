/*
 * Clears the hold offer, drops every reel's hold flag and darkens the three hold lamps.
 */
#include "features/holds.h"

#include "core/machine.h"

namespace zorvane {

void reset_holds(Machine& m) {
  m.state.hold_enabled = 0;
  for (int reel = 1; reel <= 3; ++reel) {
    held(m, reel) = 0;
    show(m, hold_control(reel), Image::holdpicdark);
  }
}

}  // namespace zorvane
