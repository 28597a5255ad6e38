/*
 * Hands a script's player-input commands to the machine. perform_input visits the command, calls
 * the matching machine routine, and returns false for any command that is not an input. Button
 * presses go through press, which ignores disabled buttons and throws a ScriptError, carrying the
 * window's name, for a closed window or an unknown button.
 */
#include "sim/script_inputs.h"

#include "core/machine.h"
#include "machine/input.h"
#include "machine/keyboard.h"
#include "machine/menu_commands.h"
#include "machine/save_and_exit.h"
#include "windows/window_buttons.h"

namespace zorvane::sim {

namespace {

QString name_of(SideWindow window) {
  const std::string_view name = side_window_name(window);
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Throws, so a case that calls it never reaches the next case.
[[noreturn]] void not_open(SideWindow window) {
  throw ScriptError(QStringLiteral("the %1 window is not open").arg(name_of(window)).toStdString());
}

// A disabled button is quietly ignored, just as clicking it in the window does nothing.
void press(Machine& m, SideWindow window, const std::string& control) {
  switch (press_window_button(m, window, control)) {
    case ButtonPress::pressed:
    case ButtonPress::disabled:  // a dead button, as in the window
      return;
    case ButtonPress::window_closed:
      not_open(window);
    case ButtonPress::unknown_button:
      throw ScriptError(QStringLiteral("the %1 window has no button %2")
                            .arg(name_of(window), QString::fromStdString(control))
                            .toStdString());
  }
}

}  // namespace

bool perform_input(Machine& m, const Command& command) {
  return std::visit(
      [&](const auto& c) {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, ClickCommand>) {
          click(m, c.control);
        } else if constexpr (std::is_same_v<C, MenuItemCommand>) {
          menu_command(m, c.command);
        } else if constexpr (std::is_same_v<C, KeyCommand>) {
          Form_KeyDown(m, c.code);
        } else if constexpr (std::is_same_v<C, ButtonCommand>) {
          press(m, c.window, c.control);
        } else if constexpr (std::is_same_v<C, NameCommand>) {
          // Entering a name types the text and presses the Entername window's Command1 button. The
          // `type` command only sets the text.
          m.windows.entername.text1 = c.text;
          press(m, SideWindow::Entername, "Command1");
        } else if constexpr (std::is_same_v<C, TypeCommand>) {
          m.windows.entername.text1 = c.text;
        } else if constexpr (std::is_same_v<C, CloseCommand>) {
          // A close with no window named saves and exits the program instead of closing a side
          // window.
          if (!c.window) {
            save_and_exit(m);
          } else if (!close_side_window(m, *c.window)) {
            not_open(*c.window);
          }
        } else {
          // Only non-input commands reach this branch, and nothing is done to the machine.
          return false;
        }
        return true;
      },
      command);
}

}  // namespace zorvane::sim
