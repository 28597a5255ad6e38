/*
 * Checks, applies and names a PlayerInput, each by switching on its kind.
 */
#include "sim/play/bots/player_input.h"

#include "core/machine.h"
#include "machine/input.h"
#include "machine/keyboard.h"

namespace zorvane::sim {

bool accepts(const Machine& m, const PlayerInput& input) {
  switch (input.kind) {
    case PlayerInput::Kind::click:
      // A click needs a clickable control as well as an enabled one.
      return is_clickable(input.control) && is_enabled(m, input.control);
    case PlayerInput::Kind::key:
      // Space serves both start and stop, so it is taken while either is enabled.
      if (input.key_code == kSpaceKey) {
        return is_enabled(m, Control::start) || is_enabled(m, Control::stopper);
      }
      if (const std::optional<Control> button = button_of_key(input.key_code)) {
        return is_enabled(m, *button);
      }
      // A key that stands for no button is refused.
      return false;
    case PlayerInput::Kind::menu:
      return true;
  }
  return false;
}

void apply(Machine& m, const PlayerInput& input) {
  switch (input.kind) {
    case PlayerInput::Kind::click:
      click(m, input.control);
      break;
    case PlayerInput::Kind::key:
      // Keys go through the window's key handler, so a key and a click reach the machine by
      // different routes.
      Form_KeyDown(m, input.key_code);
      break;
    case PlayerInput::Kind::menu:
      menu_command(m, input.command);
      break;
  }
}

std::string describe(const PlayerInput& input) {
  switch (input.kind) {
    case PlayerInput::Kind::click:
      return "click " + std::string(control_name(input.control));
    case PlayerInput::Kind::key:
      return "key " + std::to_string(input.key_code);
    case PlayerInput::Kind::menu:
      return "menu " + std::string(menu_command_name(input.command));
  }
  return {};
}

}  // namespace zorvane::sim
