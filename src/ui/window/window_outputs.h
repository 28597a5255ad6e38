#pragma once

#include <functional>
#include <optional>

#include "core/outputs.h"
#include "trace/trace_writer.h"

class QWidget;

namespace zorvane::ui {

class MachineView;
class MachineMenus;
class SideWindowSet;
class SoundPlayer;
class WindowMode;

// What the machine sends out, shown in the windows: repaints, menu check
// marks, cues, message boxes and questions, side windows and the end of the
// program. Each event also goes to the trace when one is written.
class WindowOutputs final : public Outputs {
 public:
  explicit WindowOutputs(SoundPlayer& sounds) : sounds_(sounds) {}

  void attach(MachineView* view, MachineMenus* menus) {
    view_ = view;
    menus_ = menus;
  }
  // Where the side windows the machine opens are shown.
  void show_side_windows_in(SideWindowSet* side_windows) { side_windows_ = side_windows; }
  // The mode the window runs in, which says what the machine's requests to
  // the program (help, hiding the window, the end) mean.
  void set_mode(WindowMode* mode) { mode_ = mode; }
  void set_trace(trace::TraceWriter* trace) { trace_ = trace; }
  // While the program ends on a signal nobody may be at the screen to close
  // a message box; messages then go to standard error.
  void send_messages_to_stderr() { messages_to_stderr_ = true; }
  // Hears the player's answer to every Yes/No question.
  void listen_to_answers(std::function<void(bool)> listener) {
    answer_listener_ = std::move(listener);
  }
  // With nobody to answer (a playback): questions take `answer` without a
  // box, and messages go to `note` instead of a box that would stop
  // everything until closed.
  struct Unattended {
    std::function<bool()> answer;
    std::function<void(const QString&)> note;
  };
  void run_unattended(Unattended unattended) { unattended_ = std::move(unattended); }

  void picture_changed(Control c, Image image) override;
  void enabled_changed(Control c, bool enabled) override;
  void menu_check_changed(MenuCheck item, bool checked) override;
  void display_refreshed(const QString& text,
                         const std::array<Image, kDisplayCells>& cells) override;
  void play_sound(const QString& file) override;
  void message(MessageKind kind, const QString& caption, const QString& text) override;
  bool ask(const QString& caption, const QString& text) override;
  void show_window(SideWindow window) override;
  void hide_window(SideWindow window) override;
  void window_changed(SideWindow window) override;
  void hide_machine_window() override;
  void open_help() override;
  void splash_finished() override;
  void end_program() override;

 private:
  QWidget* dialog_parent() const;

  SoundPlayer& sounds_;
  MachineView* view_ = nullptr;
  MachineMenus* menus_ = nullptr;
  SideWindowSet* side_windows_ = nullptr;
  WindowMode* mode_ = nullptr;
  trace::TraceWriter* trace_ = nullptr;
  bool messages_to_stderr_ = false;
  std::function<void(bool)> answer_listener_;
  std::optional<Unattended> unattended_;
};

}  // namespace zorvane::ui
