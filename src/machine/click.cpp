/*
 * Routes a click to its button's procedure, ignoring controls that are not clickable or not
 * enabled. Start, stop, the three holds, cancel and transfer each call their own procedure; any
 * other control does nothing.
 */
#include "machine/player_input.h"

#include "core/machine.h"
#include "features/hold_press.h"
#include "money/repeat_chance.h"
#include "money/transfer.h"
#include "reels/game_start.h"

namespace zorvane {

void click(Machine& m, Control c) {
  if (!is_clickable(c) || !is_enabled(m, c)) return;
  switch (c) {
    case Control::start:
      press_start(m);
      break;
    case Control::hold1:
      press_hold1(m);
      break;
    case Control::hold2:
      press_hold2(m);
      break;
    case Control::hold3:
      press_hold3(m);
      break;
    case Control::stopper:
      press_stop(m);
      break;
    case Control::cancelbutton:
      cancel_holds(m);
      break;
    case Control::transfer:
      transfer_to_credits(m);
      break;
    default:
      break;
  }
}

}  // namespace zorvane
