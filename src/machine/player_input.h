#pragma once

#include <QString>
#include <optional>
#include <string>
#include <variant>

#include "core/controls.h"
#include "core/outputs.h"
#include "machine/menu_commands.h"

namespace zorvane {

struct Machine;

// A click on a picture control. It reaches the machine only while the
// control is enabled, as on the cabinet a dark button is dead.
void click(Machine& m, Control c);

// What a player can do to the machine, whoever the player is: a person at
// the window, a script, a recording played back or a bot. Each driver hands
// these to `perform`, so they all reach the machine the same way.

// A click on a picture control of the cabinet.
struct ClickInput {
  Control control;
  bool operator==(const ClickInput&) const = default;
};

// A key pressed while the machine window is active, by its code in the key
// table (machine/keyboard.h).
struct KeyInput {
  int code;
  bool operator==(const KeyInput&) const = default;
};

// A command of the machine window's menu bar.
struct MenuInput {
  MenuCommand command;
  bool operator==(const MenuInput&) const = default;
};

// A command button of a side window, by its control name.
struct ButtonInput {
  SideWindow window;
  std::string control;
  bool operator==(const ButtonInput&) const = default;
};

// Types a name into the name-entry box and presses "Enter Name".
struct NameInput {
  QString text;
  bool operator==(const NameInput&) const = default;
};

// Types into the name-entry box without pressing anything.
struct TypeInput {
  QString text;
  bool operator==(const TypeInput&) const = default;
};

// Closes a window through its frame: the machine window when no side
// window is named.
struct CloseInput {
  std::optional<SideWindow> window;
  bool operator==(const CloseInput&) const = default;
};

using PlayerInput =
    std::variant<ClickInput, KeyInput, MenuInput, ButtonInput, NameInput, TypeInput, CloseInput>;

// Gives the machine the input. A control or key whose button is dark does
// nothing, as on the cabinet. Why the input could not be given at all (a
// button or close of a side window that is not open, a button the window
// lacks), when it could not; the machine is then untouched.
std::optional<QString> perform(Machine& m, const PlayerInput& input);

// Whether the machine takes the input now: a click or key only while a
// button it stands for takes clicks, a side window's button or close only
// while that window is open; the menu, the name box and the machine
// window's frame at any time.
bool accepts(const Machine& m, const PlayerInput& input);

}  // namespace zorvane
