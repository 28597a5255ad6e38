#pragma once

#include <QString>
#include <array>
#include <string_view>

#include "core/controls.h"
#include "core/images.h"

namespace zorvane {

// The windows beside the machine window.
enum class SideWindow : uint8_t { Statistics, Highscore, Entername, frmAbout };
constexpr std::string_view side_window_name(SideWindow w) {
  constexpr std::array<std::string_view, 4> kNames{"Statistics", "Highscore", "Entername",
                                                   "frmAbout"};
  return kNames[static_cast<std::size_t>(w)];
}

enum class MessageKind : uint8_t { warning, information, critical };
constexpr std::string_view message_kind_name(MessageKind k) {
  constexpr std::array<std::string_view, 3> kNames{"warning", "information", "critical"};
  return kNames[static_cast<std::size_t>(k)];
}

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
  // A cue of the `sounds` folder, by its file name.
  virtual void play_sound(const QString& /*file*/) {}

  // A message box with an OK button; the machine goes on once it is read.
  virtual void message(MessageKind /*kind*/, const QString& /*caption*/, const QString& /*text*/) {}
  // A Yes/No question, answered before the caller goes on.
  virtual bool ask(const QString& /*caption*/, const QString& /*text*/) { return false; }
  virtual void show_window(SideWindow /*window*/) {}
  virtual void hide_window(SideWindow /*window*/) {}
  // What a side window shows has changed (boxes, rows, buttons, mode).
  virtual void window_changed(SideWindow /*window*/) {}
  // The machine window itself is hidden while the game ends in the
  // high-score table.
  virtual void hide_machine_window() {}
  virtual void open_help() {}
  // The splash has had its time: the machine window loads and shows.
  virtual void splash_finished() {}
  // The program ends; nothing after this call reaches the player.
  virtual void end_program() {}
};

}  // namespace zorvane
