/*
 * Runs one command of a recording on the machine and gives back a reason when the machine cannot
 * take it, or nothing when it can. Draws and answers are only queued for later inputs to use,
 * while clicks, menu items, keys, button presses, names and closes act on the machine at once. The
 * unnamed helpers turn a side window's name into Qt text and map a button press's outcome to a
 * reason.
 */
#include "ui/playback_step.h"

#include "core/machine.h"
#include "machine/input.h"
#include "machine/keyboard.h"
#include "machine/menu_commands.h"
#include "machine/save_and_exit.h"
#include "ui/playback_random.h"
#include "windows/window_buttons.h"

namespace zorvane::ui {

namespace {

QString name_of(SideWindow window) {
  const std::string_view name = side_window_name(window);
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// A disabled button counts as done, like a pressed one; only a closed window or a button the
// window lacks is a fault.
std::optional<QString> press(Machine& m, SideWindow window, const std::string& control) {
  switch (press_window_button(m, window, control)) {
    case ButtonPress::pressed:
    case ButtonPress::disabled:
      return std::nullopt;
    case ButtonPress::window_closed:
      return QStringLiteral("the %1 window is not open").arg(name_of(window));
    case ButtonPress::unknown_button:
      return QStringLiteral("the %1 window has no button %2")
          .arg(name_of(window), QString::fromStdString(control));
  }
  // Reached only for an outcome outside the four listed.
  return std::nullopt;
}

}  // namespace

std::optional<QString> run_playback_step(Machine& m, PlaybackRandom& random,
                                         std::deque<bool>& answers, const sim::Command& command) {
  using namespace sim;
  return std::visit(
      [&](const auto& c) -> std::optional<QString> {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, DrawsCommand>) {
          for (const int v : c.values) random.queue(v);
        } else if constexpr (std::is_same_v<C, AnswerCommand>) {
          answers.push_back(c.yes);
        } else if constexpr (std::is_same_v<C, ClickCommand>) {
          click(m, c.control);
        } else if constexpr (std::is_same_v<C, MenuItemCommand>) {
          menu_command(m, c.command);
        } else if constexpr (std::is_same_v<C, KeyCommand>) {
          Form_KeyDown(m, c.code);
        } else if constexpr (std::is_same_v<C, ButtonCommand>) {
          return press(m, c.window, c.control);
        } else if constexpr (std::is_same_v<C, NameCommand>) {
          // A name is written into the name box and then handed in with the box's Command1 button;
          // a TypeCommand only fills the box.
          m.windows.entername.text1 = c.text;
          return press(m, SideWindow::Entername, "Command1");
        } else if constexpr (std::is_same_v<C, TypeCommand>) {
          m.windows.entername.text1 = c.text;
        } else if constexpr (std::is_same_v<C, CloseCommand>) {
          // A close that names no window goes through save_and_exit; a named window that is not
          // open is a fault.
          if (!c.window) {
            save_and_exit(m);
          } else if (!close_side_window(m, *c.window)) {
            return QStringLiteral("the %1 window is not open").arg(name_of(*c.window));
          }
        } else {
          // Any other kind of command is refused.
          return QStringLiteral("a recording holds no such line");
        }
        return std::nullopt;
      },
      command);
}

}  // namespace zorvane::ui
