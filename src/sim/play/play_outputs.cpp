#include "sim/play/play_outputs.h"

namespace zorvane::sim {

void PlayOutputs::picture_changed(Control c, Image image) {
  if (listener_) listener_->picture_changed(c, image);
}

void PlayOutputs::enabled_changed(Control c, bool enabled) {
  if (listener_) listener_->enabled_changed(c, enabled);
}

void PlayOutputs::menu_check_changed(MenuCheck item, bool checked) {
  if (listener_) listener_->menu_check_changed(item, checked);
}

void PlayOutputs::display_refreshed(const QString& text,
                                    const std::array<Image, kDisplayCells>& cells) {
  if (listener_) listener_->display_refreshed(text, cells);
}

void PlayOutputs::play_sound(const QString& file) {
  if (listener_) listener_->play_sound(file);
}

void PlayOutputs::message(MessageKind kind, const QString& caption, const QString& text) {
  ++messages;
  if (listener_) listener_->message(kind, caption, text);
}

bool PlayOutputs::ask(const QString& caption, const QString& text) {
  ++questions;
  if (listener_) listener_->ask(caption, text);
  return false;
}

void PlayOutputs::show_window(SideWindow window) {
  if (listener_) listener_->show_window(window);
}

void PlayOutputs::hide_window(SideWindow window) {
  if (listener_) listener_->hide_window(window);
}

void PlayOutputs::end_program() {
  program_ended = true;
  if (listener_) listener_->end_program();
}

}  // namespace zorvane::sim
