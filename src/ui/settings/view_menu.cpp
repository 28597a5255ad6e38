/*
 * Builds the View menu and keeps its checks in step with the window. Size presets and volume steps
 * each form one action group whose items carry their percentage as data. Choosing an item calls
 * the matching handler with that percentage, while the show_ methods only set checks and enabled
 * states and call no handler. The free functions compute a preset's face size and which presets
 * fit a screen area.
 */
#include "ui/settings/view_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <optional>

#include "ui/settings/window_place.h"

#include "ui/window/layout.h"

namespace zorvane::ui {

namespace {

QString text(std::string_view s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

template <std::size_t N>
QActionGroup* add_choices(QMenu* menu, const std::array<ViewChoice, N>& choices,
                          const std::function<void(int)>& chosen) {
  // The group is parented to the menu, so it is deleted along with the menu.
  auto* group = new QActionGroup(menu);
  // A face the player sized by hand matches no preset.
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (const ViewChoice& choice : choices) {
    QAction* item = menu->addAction(text(choice.caption));
    item->setObjectName(text(choice.name));
    item->setCheckable(true);
    // This stored percentage is what check_percent and offer_sizes compare against.
    item->setData(choice.percent);
    group->addAction(item);
    QObject::connect(item, &QAction::triggered,
                     [chosen, percent = choice.percent] { chosen(percent); });
  }
  return group;
}

void check_percent(QActionGroup* group, std::optional<int> percent) {
  // An empty optional equals no int, so nullopt leaves every item unchecked.
  for (QAction* item : group->actions()) item->setChecked(percent == item->data().toInt());
}

}  // namespace

QSize face_size_at(int percent) {
  // Integer division truncates: a width of 101 at 150 % gives 151, not 151.5.
  return QSize(kCanvasWidth * percent / 100, kCanvasHeight * percent / 100);
}

std::vector<int> sizes_that_fit(const QRect& area, int menu_bar, const QMargins& frame) {
  std::vector<int> fitting;
  for (const ViewChoice& preset : kSizePresets) {
    const QSize window = framed_size(face_size_at(preset.percent), menu_bar, frame);
    const bool fits = window.width() <= area.width() && window.height() <= area.height();
    // The first preset is kept even when it does not fit, so the list is never empty: if every
    // window is too wide for the area, the result is {100}.
    if (fits || fitting.empty()) fitting.push_back(preset.percent);
  }
  return fitting;
}

ViewMenu::ViewMenu(QMenuBar* bar, Handlers handlers)
    : menu_(bar->addMenu(QStringLiteral("&View"))) {
  menu_->setObjectName(QStringLiteral("viewmenu"));
  sizes_ = add_choices(menu_, kSizePresets, handlers.size);
  menu_->addSeparator();
  full_screen_ = menu_->addAction(QStringLiteral("Full Screen"));
  full_screen_->setObjectName(QStringLiteral("fullscreen"));
  full_screen_->setCheckable(true);
  full_screen_->setShortcut(QKeySequence(Qt::Key_F11));
  QObject::connect(full_screen_, &QAction::triggered,
                   [on = handlers.full_screen](bool checked) { on(checked); });
  menu_->addSeparator();
  QMenu* volume = menu_->addMenu(QStringLiteral("Volume"));
  volume->setObjectName(QStringLiteral("volumemenu"));
  volumes_ = add_choices(volume, kVolumeSteps, handlers.volume);
}

void ViewMenu::show_face_size(QSize face) {
  std::optional<int> shown;
  for (const ViewChoice& preset : kSizePresets) {
    // Only an exact match checks a preset; a face one pixel off matches none.
    if (face_size_at(preset.percent) == face) shown = preset.percent;
  }
  check_percent(sizes_, shown);
}

void ViewMenu::offer_sizes(const std::vector<int>& percents) {
  for (QAction* item : sizes_->actions()) {
    // Presets missing from the list are disabled; their checks are left as they were.
    item->setEnabled(std::find(percents.begin(), percents.end(), item->data().toInt()) !=
                     percents.end());
  }
}

void ViewMenu::show_full_screen(bool on) {
  full_screen_->setChecked(on);
}

void ViewMenu::show_volume(int percent) {
  check_percent(volumes_, percent);
}

}  // namespace zorvane::ui
