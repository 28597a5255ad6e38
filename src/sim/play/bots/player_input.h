#pragma once

#include <string>

#include "core/controls.h"
#include "machine/menu_commands.h"

namespace zorvane {
struct Machine;
}

namespace zorvane::sim {

// One thing a player does at the cabinet: a click on a button, a key press
// or a menu command. Bots act only through these, as a person would.
struct PlayerInput {
  enum class Kind : uint8_t { click, key, menu };
  Kind kind = Kind::click;
  Control control = Control::start;
  int key_code = 0;
  MenuCommand command = MenuCommand::newgame;

  static PlayerInput click_on(Control c) { return {Kind::click, c, 0, MenuCommand::newgame}; }
  static PlayerInput key(int code) {
    return {Kind::key, Control::start, code, MenuCommand::newgame};
  }
  static PlayerInput menu(MenuCommand c) { return {Kind::menu, Control::start, 0, c}; }

  bool operator==(const PlayerInput&) const = default;
};

inline constexpr int kSpaceKey = 32;
inline constexpr int kTransferKey = 48;
// The main keys 1, 2 and 3 stand for the hold buttons.
constexpr int hold_key(int reel) {
  return 48 + reel;
}

// Whether the machine takes the input now: a click or key only while the
// button it stands for is enabled; the menu at any time.
bool accepts(const Machine& m, const PlayerInput& input);

// Hands the input to the machine the way the window does.
void apply(Machine& m, const PlayerInput& input);

// "click start", "key 49", "menu newgame": for messages and tests.
std::string describe(const PlayerInput& input);

}  // namespace zorvane::sim
