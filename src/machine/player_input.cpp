/*
 * Routes each kind of player input to the machine through two std::visit visitors over the same
 * variant. Performer applies the input and returns a reason only when it could not be given at
 * all. Acceptor only reads the machine and says whether the input would be taken now. Side-window
 * buttons, typed names and closes share the press and not_open helpers, so every driver gets the
 * same message text.
 */
#include "machine/player_input.h"

#include "core/machine.h"
#include "machine/keyboard.h"
#include "machine/save_and_exit.h"
#include "windows/window_buttons.h"

namespace zorvane {

namespace {

QString name_of(SideWindow window) {
  const std::string_view name = side_window_name(window);
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString not_open(SideWindow window) {
  return QStringLiteral("the %1 window is not open").arg(name_of(window));
}

// A disabled button counts as given and yields no message, just as a click on a dark button does
// in the window; only a closed window or an unknown control name yields text.
std::optional<QString> press(Machine& m, SideWindow window, const std::string& control) {
  switch (press_window_button(m, window, control)) {
    case ButtonPress::pressed:
    case ButtonPress::disabled:  // a dead button, as in the window
      return std::nullopt;
    case ButtonPress::window_closed:
      return not_open(window);
    case ButtonPress::unknown_button:
      return QStringLiteral("the %1 window has no button %2")
          .arg(name_of(window), QString::fromStdString(control));
  }
  return std::nullopt;
}

// Each kind of input as the machine takes it.
struct Performer {
  Machine& m;

  std::optional<QString> operator()(const ClickInput& in) const {
    click(m, in.control);
    return std::nullopt;
  }
  std::optional<QString> operator()(const KeyInput& in) const {
    Form_KeyDown(m, in.code);
    return std::nullopt;
  }
  std::optional<QString> operator()(const MenuInput& in) const {
    menu_command(m, in.command);
    return std::nullopt;
  }
  std::optional<QString> operator()(const ButtonInput& in) const {
    return press(m, in.window, in.control);
  }
  std::optional<QString> operator()(const NameInput& in) const {
    // Nothing is typed into a box that is not there.
    if (!is_side_window_open(m, SideWindow::Entername)) return not_open(SideWindow::Entername);
    // The text goes into the box before the press, so Command1 runs with this name already in
    // place.
    m.windows.entername.text1 = in.text;
    return press(m, SideWindow::Entername, "Command1");
  }
  std::optional<QString> operator()(const TypeInput& in) const {
    // Unlike NameInput, this writes the box without checking that the window is open, matching
    // Acceptor taking it at any time.
    m.windows.entername.text1 = in.text;
    return std::nullopt;
  }
  std::optional<QString> operator()(const CloseInput& in) const {
    // A close with no window named is the machine window's own frame, which runs the whole save
    // and exit.
    if (!in.window) {
      save_and_exit(m);
      return std::nullopt;
    }
    if (!close_side_window(m, *in.window)) return not_open(*in.window);
    return std::nullopt;
  }
};

struct Acceptor {
  const Machine& m;

  bool operator()(const ClickInput& in) const {
    // A click needs both a control that takes clicks at all and that control being enabled right
    // now.
    return is_clickable(in.control) && is_enabled(m, in.control);
  }
  bool operator()(const KeyInput& in) const { return key_acts(m, in.code); }
  bool operator()(const MenuInput&) const { return true; }
  bool operator()(const ButtonInput& in) const { return is_side_window_open(m, in.window); }
  bool operator()(const NameInput&) const { return is_side_window_open(m, SideWindow::Entername); }
  bool operator()(const TypeInput&) const { return true; }
  bool operator()(const CloseInput& in) const {
    return !in.window || is_side_window_open(m, *in.window);
  }
};

}  // namespace

std::optional<QString> perform(Machine& m, const PlayerInput& input) {
  return std::visit(Performer{m}, input);
}

bool accepts(const Machine& m, const PlayerInput& input) {
  return std::visit(Acceptor{m}, input);
}

}  // namespace zorvane
