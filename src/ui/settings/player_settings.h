#pragma once

#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QString>
#include <optional>

namespace zorvane::ui {

// The player's own comforts, kept in a settings file of their own: where the
// machine window stood, how large its face was, whether it filled the screen,
// and how loud the cues sound. None of it is the machine's: the machine keeps
// its options in its game file, and this file never holds a game value.
// A value missing or spoilt in the file reads as never set.
class PlayerSettings {
 public:
  explicit PlayerSettings(const QString& path);

  // The window frame's top-left corner.
  std::optional<QPoint> position() const;
  void set_position(QPoint position);
  // The size of the machine's face, without the menu bar.
  std::optional<QSize> face_size() const;
  void set_face_size(QSize size);
  bool full_screen() const;
  void set_full_screen(bool on);
  // From 0 (mute) to 100; 100 when never set.
  int volume_percent() const;
  void set_volume_percent(int percent);

  // Writes what was set to the file now; it is written soon after each
  // change anyway, and when the settings go.
  void sync() { settings_.sync(); }

 private:
  std::optional<int> number(const char* key) const;

  QSettings settings_;
};

// The player's settings file: Zorvane/zorvane.conf in the user's
// configuration folder.
QString player_settings_path();

}  // namespace zorvane::ui
