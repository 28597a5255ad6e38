#pragma once

#include <QString>
#include <array>
#include <string_view>

#include "core/controls.h"
#include "core/enum_table.h"
#include "core/images.h"

namespace zorvane {

// The windows beside the machine window.
enum class SideWindow : uint8_t { Statistics, Highscore, Entername, frmAbout };
inline constexpr std::size_t kSideWindowCount = static_cast<std::size_t>(SideWindow::frmAbout) + 1;

struct SideWindowName {
  SideWindow window;
  std::string_view name;
};
inline constexpr std::array<SideWindowName, kSideWindowCount> kSideWindowNames{{
    {SideWindow::Statistics, "Statistics"},
    {SideWindow::Highscore, "Highscore"},
    {SideWindow::Entername, "Entername"},
    {SideWindow::frmAbout, "frmAbout"},
}};
static_assert(rows_follow_enum(kSideWindowNames, &SideWindowName::window, kSideWindowCount));

constexpr std::string_view side_window_name(SideWindow w) {
  return kSideWindowNames[static_cast<std::size_t>(w)].name;
}

enum class MessageKind : uint8_t { warning, information, critical };
inline constexpr std::size_t kMessageKindCount =
    static_cast<std::size_t>(MessageKind::critical) + 1;

struct MessageKindName {
  MessageKind kind;
  std::string_view name;
};
inline constexpr std::array<MessageKindName, kMessageKindCount> kMessageKindNames{{
    {MessageKind::warning, "warning"},
    {MessageKind::information, "information"},
    {MessageKind::critical, "critical"},
}};
static_assert(rows_follow_enum(kMessageKindNames, &MessageKindName::kind, kMessageKindCount));

constexpr std::string_view message_kind_name(MessageKind k) {
  return kMessageKindNames[static_cast<std::size_t>(k)].name;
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
