#pragma once

#include <QMargins>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "ui/settings/player_settings.h"
#include "ui/settings/view_menu.h"

class QMainWindow;
class QShortcut;
class QWidget;

namespace zorvane::ui {

class SoundPlayer;

// The player's comforts around the machine window: the View menu's face
// sizes, full screen and cue volume, and the window's size and place, kept
// in the player's settings between runs. None of it touches the machine:
// its menus, keys, options and game file stay as they are.
class WindowComforts : public QObject {
 public:
  // `face` is the window's central widget.
  WindowComforts(QMainWindow& window, QWidget& face, SoundPlayer& sounds);
  ~WindowComforts() override;

  // Reads and keeps the player's settings in this file from now on; the
  // volume takes effect at once. Without a file nothing is remembered.
  void use_settings(const QString& path);

  // Before the window first shows: its size and place as the player left
  // them, kept reachable on today's screens, or else the middle of the
  // screen at the layout's own size.
  void place_window();
  // Once the window shows: full screen as the player left it; from now on
  // every move, resize and change of full screen is remembered.
  void window_shown();

  void choose_size(int percent);
  void choose_full_screen(bool on);
  void choose_volume(int percent);

  ViewMenu& menu() { return menu_; }
  int volume_percent() const { return volume_percent_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool in_normal_state() const;
  QMargins known_frame();
  int bars_height() const;
  void keep_reachable();
  void offer_fitting_sizes();
  void remember_place();

  QMainWindow& window_;
  QWidget& face_;
  SoundPlayer& sounds_;
  ViewMenu menu_;
  QShortcut* leave_full_screen_;
  std::unique_ptr<PlayerSettings> settings_;
  // The frame the window manager last drew around the window, and the one
  // the window was last fitted to the screen with, if it was.
  QMargins frame_;
  std::optional<QMargins> fitted_frame_;
  int volume_percent_ = 100;
  bool restored_ = false;
  bool remembering_ = false;
};

}  // namespace zorvane::ui
