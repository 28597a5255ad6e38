#pragma once

#include "core/outputs.h"

namespace zorvane::sim {

// What leaves a machine that plays at full speed: nothing is shown or
// played, but what the player would have to deal with is counted. Message
// boxes are read and dismissed; a Yes/No question is answered No. A second
// set of outputs may listen in (a trace, when one is asked for). Bad holds
// are not read off the display: the machine tells of them (GameEvents).
class PlayOutputs final : public Outputs {
 public:
  explicit PlayOutputs(Outputs* listener = nullptr) : listener_(listener) {}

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
  void end_program() override;

  int64_t messages = 0;
  int64_t questions = 0;
  bool program_ended = false;

 private:
  Outputs* listener_;
};

}  // namespace zorvane::sim
