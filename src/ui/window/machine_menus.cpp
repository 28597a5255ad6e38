#include "ui/window/machine_menus.h"

#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>

#include "core/panel.h"

namespace zorvane::ui {

namespace {

QString text(std::string_view s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

bool is_option(std::string_view name) {
  return std::any_of(kMenuCheckNames.begin(), kMenuCheckNames.end(),
                     [name](const MenuCheckName& row) { return row.name == name; });
}

MenuCommand command_of(MenuCheck item) {
  return *menu_command_by_name(menu_check_name(item));
}

}  // namespace

MachineMenus::MachineMenus(QMenuBar* bar, const CommandHandler& on_command) {
  for (const MenuSpec& entry : kMachineMenus) {
    // Alt and the caption's first letter open a menu; the items keep no
    // keys of their own and are chosen with the arrows and Return.
    QMenu* menu = bar->addMenu(QLatin1Char('&') + text(entry.caption));
    menu->setObjectName(text(entry.name));
    for (std::size_t i = 0; i < entry.count; ++i) {
      const MenuLine& line = entry.lines[i];
      if (line.caption.empty()) {
        menu->addSeparator()->setObjectName(text(line.name));
        continue;
      }
      const MenuCommand command = *menu_command_by_name(line.name);
      QAction* item = menu->addAction(text(line.caption));
      item->setObjectName(text(line.name));
      item->setCheckable(is_option(line.name));
      QObject::connect(item, &QAction::triggered, [on_command, command] { on_command(command); });
      actions_[static_cast<std::size_t>(command)] = item;
    }
  }
  // F10 opens the menu bar at its first menu with its first item chosen, as
  // Alt and a title's letter do; it is no key of the machine's.
  auto* f10 =
      new QShortcut(QKeySequence(Qt::Key_F10), bar->parentWidget() ? bar->parentWidget() : bar);
  f10->setObjectName(QStringLiteral("openmenubar"));
  QObject::connect(f10, &QShortcut::activated, bar, [bar] {
    if (bar->actions().isEmpty()) return;
    QAction* first = bar->actions().constFirst();
    bar->setActiveAction(first);
    if (QMenu* menu = first->menu(); menu && !menu->actions().isEmpty()) {
      menu->setActiveAction(menu->actions().constFirst());
    }
  });
}

void MachineMenus::set_checked(MenuCheck item, bool checked) {
  action(command_of(item))->setChecked(checked);
}

void MachineMenus::show_checks(const Panel& panel) {
  for (std::size_t i = 0; i < kMenuCheckCount; ++i) {
    const auto item = static_cast<MenuCheck>(i);
    set_checked(item, panel.checked(item));
  }
}

}  // namespace zorvane::ui
