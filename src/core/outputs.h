#pragma once

#include <QString>
#include <array>

#include "core/controls.h"
#include "core/images.h"

namespace zorvane {

// Everything that leaves the core goes through here. The window, the script
// driver and test fakes implement what they need; the defaults ignore it.
class Outputs {
 public:
  virtual ~Outputs() = default;

  // Only real changes are reported.
  virtual void picture_changed(Control, Image) {}
  virtual void enabled_changed(Control, bool) {}
  virtual void menu_check_changed(MenuCheck, bool) {}
  // After every refresh, with the padded text and all 26 cells.
  virtual void display_refreshed(const QString& /*text*/,
                                 const std::array<Image, kDisplayCells>& /*cells*/) {}
  // `file` is the bare cue name, `path` where it lies.
  virtual void play_sound(const QString& /*file*/, const QString& /*path*/) {}
};

}  // namespace zorvane
