#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace zorvane::ui {

// A choice of the View menu: a caption, an object name and a percentage.
struct ViewChoice {
  std::string_view caption;
  std::string_view name;
  int percent;
};

// The sizes of the machine's face, in percent of the layout's own size.
inline constexpr std::array<ViewChoice, 3> kSizePresets{{
    {"100 %", "size100", 100},
    {"150 %", "size150", 150},
    {"200 %", "size200", 200},
}};

inline constexpr std::array<ViewChoice, 5> kVolumeSteps{{
    {"Mute", "volume0", 0},
    {"25 %", "volume25", 25},
    {"50 %", "volume50", 50},
    {"75 %", "volume75", 75},
    {"100 %", "volume100", 100},
}};

// The face of the machine at a percentage of the layout's own size.
QSize face_size_at(int percent);

// The presets whose window, menu bar and frame included, fits wholly in the
// area, so every button of the face can be reached. The smallest is always
// offered: it is the layout's own size, and on a screen too small even for
// it the window is shrunk to fit.
std::vector<int> sizes_that_fit(const QRect& area, int menu_bar, const QMargins& frame);

// The player's menu, after the machine's own: the window sizes, full screen
// and the volume of the cues. Its items show what is, and what is chosen
// goes to the handlers; a face of no preset's size leaves every size item
// unchecked.
class ViewMenu {
 public:
  struct Handlers {
    std::function<void(int percent)> size;
    std::function<void(bool on)> full_screen;
    std::function<void(int percent)> volume;
  };

  ViewMenu(QMenuBar* bar, Handlers handlers);

  QMenu* menu() const { return menu_; }

  void show_face_size(QSize face);
  // Only these presets can be chosen; the others are greyed out.
  void offer_sizes(const std::vector<int>& percents);
  void show_full_screen(bool on);
  void show_volume(int percent);

 private:
  QMenu* menu_;
  QActionGroup* sizes_;
  QAction* full_screen_;
  QActionGroup* volumes_;
};

}  // namespace zorvane::ui
