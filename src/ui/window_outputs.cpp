/*
 * Passes each event the machine sends out on to the screen: a repaint to the machine view, a check
 * mark to the menus, a cue to the sound player, and side-window and program requests to the host.
 * Every event goes to the trace first, when one is set. A missing view, menus or host is skipped,
 * so those events are then only traced. Message boxes and questions open over whichever window the
 * player is looking at.
 */
#include "ui/window_outputs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextStream>

#include "ui/machine_menus.h"
#include "ui/machine_view.h"
#include "ui/sound_player.h"

namespace zorvane::ui {

namespace {

QMessageBox::Icon icon_of(MessageKind kind) {
  switch (kind) {
    case MessageKind::warning:
      return QMessageBox::Warning;
    case MessageKind::information:
      return QMessageBox::Information;
    case MessageKind::critical:
      return QMessageBox::Critical;
  }
  // Reached only by a value outside the three kinds; the box then shows no icon.
  return QMessageBox::NoIcon;
}

}  // namespace

// A box belongs over the window the player is looking at: the statistics
// window for its Reset question, the machine for everything else.
QWidget* WindowOutputs::dialog_parent() const {
  // The active window wins only while visible. Otherwise the machine's window is used, and when
  // that is hidden too the box opens with no parent.
  if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) return active;
  QWidget* machine = view_ ? view_->window() : nullptr;
  return machine && machine->isVisible() ? machine : nullptr;
}

void WindowOutputs::picture_changed(Control c, Image image) {
  if (trace_) trace_->picture_changed(c, image);
  if (view_) view_->control_changed(c);
}

void WindowOutputs::enabled_changed(Control c, bool enabled) {
  if (trace_) trace_->enabled_changed(c, enabled);
  if (view_) view_->control_changed(c);
}

void WindowOutputs::menu_check_changed(MenuCheck item, bool checked) {
  if (trace_) trace_->menu_check_changed(item, checked);
  if (menus_) menus_->set_checked(item, checked);
}

void WindowOutputs::display_refreshed(const QString& text,
                                      const std::array<Image, kDisplayCells>& cells) {
  if (trace_) trace_->display_refreshed(text, cells);
  if (view_) view_->display_changed();
}

void WindowOutputs::play_sound(const QString& file) {
  if (trace_) trace_->play_sound(file);
  sounds_.play(file);
}

void WindowOutputs::message(MessageKind kind, const QString& caption, const QString& text) {
  if (trace_) trace_->message(kind, caption, text);
  // Standard error takes precedence over the unattended note, so after a signal no message can
  // wait on anyone.
  if (messages_to_stderr_) {
    QTextStream(stderr) << "zorvane: " << text << '\n';
    return;
  }
  if (unattended_) {
    unattended_->note(text);
    return;
  }
  QMessageBox box(icon_of(kind), caption, text, QMessageBox::Ok, dialog_parent());
  box.exec();
}

bool WindowOutputs::ask(const QString& caption, const QString& text) {
  // Unattended answers are traced but never reach the answer listener; only a player's answer in a
  // box does.
  if (unattended_) {
    const bool yes = unattended_->answer();
    if (trace_) trace_->question(text, yes);
    return yes;
  }
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                  dialog_parent());
  box.setDefaultButton(QMessageBox::Yes);
  // The box is modal, so the call blocks here until the player answers.
  const bool yes = box.exec() == QMessageBox::Yes;
  // The trace records the question only once its answer is known.
  if (trace_) trace_->question(text, yes);
  if (answer_listener_) answer_listener_(yes);
  return yes;
}

void WindowOutputs::show_window(SideWindow window) {
  if (trace_) trace_->show_window(window);
  // The side windows themselves are the host's to show, hide and refresh.
  if (host_) host_->show_side_window(window);
}

void WindowOutputs::hide_window(SideWindow window) {
  if (trace_) trace_->hide_window(window);
  if (host_) host_->hide_side_window(window);
}

void WindowOutputs::window_changed(SideWindow window) {
  if (trace_) trace_->window_changed(window);
  if (host_) host_->side_window_changed(window);
}

void WindowOutputs::hide_machine_window() {
  if (trace_) trace_->hide_machine_window();
  if (host_) host_->hide_machine_window();
}

void WindowOutputs::open_help() {
  if (trace_) trace_->open_help();
  if (host_) host_->open_help();
}

void WindowOutputs::splash_finished() {
  if (trace_) trace_->splash_finished();
  if (host_) host_->splash_finished();
}

void WindowOutputs::end_program() {
  if (trace_) trace_->end_program();
  if (host_) host_->end_program();
}

}  // namespace zorvane::ui
