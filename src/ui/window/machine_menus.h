#pragma once

#include <QAction>
#include <array>
#include <functional>
#include <string_view>

#include "core/controls.h"
#include "machine/menu_commands.h"

class QMenuBar;

namespace zorvane {
struct Panel;
}

namespace zorvane::ui {

// One line of a menu: a command, or a separator when it has no caption.
struct MenuLine {
  std::string_view caption;
  std::string_view name;
};

struct MenuSpec {
  std::string_view caption;
  std::string_view name;
  std::array<MenuLine, 7> lines;
  std::size_t count;
};

inline constexpr std::array<MenuSpec, 3> kMachineMenus{{
    {"Game",
     "gamemenu",
     {{{"New", "newgame"},
       {"", "sep4"},
       {"Refill Key", "statscreen"},
       {"View Highscores", "hscoremenu"},
       {"Insert Coin", "inscoinmenu"},
       {"", "sep0"},
       {"Exit", "exgam"}}},
     7},
    {"Options",
     "opmenu",
     {{{"Sound On", "soundon"},
       {"Sound Off", "soundoff"},
       {"", "sep1"},
       {"Fast Reelspin", "fre"},
       {"Slow Reelspin", "sre"},
       {"Random Reelspin", "rre"}}},
     6},
    {"Help", "Helpmenu", {{{"Online Help", "condial"}, {"About", "aboutdial"}}}, 2},
}};

// The menu bar of the machine window. Every command can be chosen at any
// moment; no item has a shortcut. The titles open with Alt and their first
// letter, and F10 opens the bar. The option items show the panel's check
// marks and nothing else: Qt's own toggling is undone after each command.
class MachineMenus {
 public:
  using CommandHandler = std::function<void(MenuCommand)>;

  MachineMenus(QMenuBar* bar, const CommandHandler& on_command);

  QAction* action(MenuCommand c) const { return actions_[static_cast<std::size_t>(c)]; }
  void set_checked(MenuCheck item, bool checked);
  void show_checks(const Panel& panel);

 private:
  std::array<QAction*, kMenuCommandCount> actions_{};
};

}  // namespace zorvane::ui
