/*
 * Reads and writes the player's window and sound preferences in an INI-format settings file at the
 * given path. Every numeric read goes through number(), which turns a missing or non-integer value
 * into nullopt. Position and size therefore come back only when both halves read; the setters
 * write straight into QSettings.
 */
#include "ui/settings/player_settings.h"

#include <QStandardPaths>
#include <algorithm>

namespace zorvane::ui {

namespace {

constexpr char kX[] = "window/x";
constexpr char kY[] = "window/y";
constexpr char kWidth[] = "window/width";
constexpr char kHeight[] = "window/height";
constexpr char kFullScreen[] = "window/fullScreen";
constexpr char kVolume[] = "sound/volume";

constexpr int kFullVolume = 100;

QString key(const char* name) {
  return QString::fromLatin1(name);
}

}  // namespace

PlayerSettings::PlayerSettings(const QString& path) : settings_(path, QSettings::IniFormat) {}

// The ok flag separates a stored 0 from a missing or non-numeric value, which toInt would also
// turn into 0.
std::optional<int> PlayerSettings::number(const char* name) const {
  bool ok = false;
  const int value = settings_.value(key(name)).toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

std::optional<QPoint> PlayerSettings::position() const {
  const std::optional<int> x = number(kX);
  const std::optional<int> y = number(kY);
  if (!x || !y) return std::nullopt;
  return QPoint(*x, *y);
}

void PlayerSettings::set_position(QPoint position) {
  settings_.setValue(key(kX), position.x());
  settings_.setValue(key(kY), position.y());
}

std::optional<QSize> PlayerSettings::face_size() const {
  const std::optional<int> width = number(kWidth);
  const std::optional<int> height = number(kHeight);
  // A zero or negative width or height reads as never set.
  if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
  return QSize(*width, *height);
}

void PlayerSettings::set_face_size(QSize size) {
  settings_.setValue(key(kWidth), size.width());
  settings_.setValue(key(kHeight), size.height());
}

bool PlayerSettings::full_screen() const {
  return settings_.value(key(kFullScreen), false).toBool();
}

void PlayerSettings::set_full_screen(bool on) {
  settings_.setValue(key(kFullScreen), on);
}

int PlayerSettings::volume_percent() const {
  // A missing volume reads as 100; a stored 150 reads as 100 and a stored -5 as 0.
  return std::clamp(number(kVolume).value_or(kFullVolume), 0, kFullVolume);
}

void PlayerSettings::set_volume_percent(int percent) {
  // Clamping on write too keeps the file within 0..100.
  settings_.setValue(key(kVolume), std::clamp(percent, 0, kFullVolume));
}

QString player_settings_path() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Zorvane/zorvane.conf");
}

}  // namespace zorvane::ui
