#include "ui/window/window_outputs.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QTextStream>

#include "ui/side_windows/side_window_set.h"
#include "ui/window/machine_menus.h"
#include "ui/window/machine_view.h"
#include "ui/window/sound_player.h"
#include "ui/window/window_mode.h"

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
  return QMessageBox::NoIcon;
}

// A message box is only as wide as its text and buttons, and the window
// manager cuts a longer caption short. The box is widened to the caption as a
// title bar sets it in bold, with room for the bar's icon and buttons.
void make_room_for_caption(QMessageBox& box) {
  QFont bold = box.font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const int width = metrics.horizontalAdvance(box.windowTitle()) + 10 * metrics.height();
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

// A box belongs over the window the player is looking at: the statistics
// window for its Reset question, the machine for everything else.
QWidget* WindowOutputs::dialog_parent() const {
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
  if (messages_to_stderr_) {
    QTextStream(stderr) << "zorvane: " << text << '\n';
    return;
  }
  if (unattended_) {
    unattended_->note(text);
    return;
  }
  QMessageBox box(icon_of(kind), caption, text, QMessageBox::Ok, dialog_parent());
  make_room_for_caption(box);
  box.exec();
}

bool WindowOutputs::ask(const QString& caption, const QString& text) {
  if (unattended_) {
    const bool yes = unattended_->answer();
    if (trace_) trace_->question(text, yes);
    return yes;
  }
  const QPointer<QWidget> over = dialog_parent();
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, over);
  box.setDefaultButton(QMessageBox::Yes);
  make_room_for_caption(box);
  const bool yes = box.exec() == QMessageBox::Yes;
  // The window the question came from gets the keyboard back, with the
  // focus where it was, so its keys go on working once it is answered.
  if (over && over->isVisible()) over->activateWindow();
  if (trace_) trace_->question(text, yes);
  if (answer_listener_) answer_listener_(yes);
  return yes;
}

void WindowOutputs::show_window(SideWindow window) {
  if (trace_) trace_->show_window(window);
  if (side_windows_) side_windows_->show(window);
}

void WindowOutputs::hide_window(SideWindow window) {
  if (trace_) trace_->hide_window(window);
  if (side_windows_) side_windows_->hide(window);
}

void WindowOutputs::window_changed(SideWindow window) {
  if (trace_) trace_->window_changed(window);
  if (side_windows_) side_windows_->changed(window);
}

void WindowOutputs::hide_machine_window() {
  if (trace_) trace_->hide_machine_window();
  if (mode_) mode_->hide_machine_window();
}

void WindowOutputs::open_help() {
  if (trace_) trace_->open_help();
  if (mode_) mode_->open_help();
}

void WindowOutputs::splash_finished() {
  if (trace_) trace_->splash_finished();
  if (mode_) mode_->splash_finished();
}

void WindowOutputs::end_program() {
  if (trace_) trace_->end_program();
  if (mode_) mode_->end_program();
}

}  // namespace zorvane::ui
