#include "ui/settings/window_comforts.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

#include "ui/settings/window_place.h"
#include "ui/window/sound_player.h"

namespace zorvane::ui {

WindowComforts::WindowComforts(QMainWindow& window, QWidget& face, SoundPlayer& sounds)
    : window_(window),
      face_(face),
      sounds_(sounds),
      menu_(window.menuBar(), {[this](int percent) { choose_size(percent); },
                               [this](bool on) { choose_full_screen(on); },
                               [this](int percent) { choose_volume(percent); }}),
      // Escape is no key of the machine, so it is free to take the player
      // out of full screen; outside full screen it stays unbound.
      leave_full_screen_(new QShortcut(QKeySequence(Qt::Key_Escape), &window)) {
  leave_full_screen_->setObjectName(QStringLiteral("leavefullscreen"));
  leave_full_screen_->setEnabled(false);
  QObject::connect(leave_full_screen_, &QShortcut::activated, this,
                   [this] { choose_full_screen(false); });
  // What fits depends on the screen the window is on and its frame, both
  // of which may have changed since the menu was last opened.
  QObject::connect(menu_.menu(), &QMenu::aboutToShow, this, [this] { offer_fitting_sizes(); });
  menu_.show_face_size(face_.size());
  menu_.show_volume(volume_percent_);
  window_.installEventFilter(this);
  face_.installEventFilter(this);
}

WindowComforts::~WindowComforts() {
  window_.removeEventFilter(this);
  face_.removeEventFilter(this);
}

void WindowComforts::use_settings(const QString& path) {
  settings_ = std::make_unique<PlayerSettings>(path);
  volume_percent_ = settings_->volume_percent();
  sounds_.set_volume(cue_gain(volume_percent_));
  menu_.show_volume(volume_percent_);
}

void WindowComforts::place_window() {
  const std::optional<QPoint> position = settings_ ? settings_->position() : std::nullopt;
  const std::optional<QSize> face = settings_ ? settings_->face_size() : std::nullopt;
  if (face) resize_face(window_, *face);
  restored_ = position.has_value();
  if (restored_) {
    window_.move(*position);
    keep_reachable();
  } else if (const QScreen* s = window_.screen()) {
    window_.move(s->availableGeometry().center() - window_.rect().center());
  }
}

void WindowComforts::window_shown() {
  // Only a window that shows knows its frame; screens may also have changed
  // since the place was left.
  if (restored_) keep_reachable();
  if (settings_ && settings_->full_screen()) choose_full_screen(true);
  remembering_ = true;
  remember_place();
}

// Full screen has no frame, and a window that has only just shown may not
// have been given one yet; until the window manager has drawn one, the last
// frame seen stands in.
QMargins WindowComforts::known_frame() {
  const QRect outer = window_.frameGeometry();
  const QRect inner = window_.geometry();
  const QMargins drawn(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  if (!drawn.isNull() && in_normal_state()) frame_ = drawn;
  return frame_;
}

int WindowComforts::bars_height() const {
  return chrome_height(window_);
}

// The window, frame and all, goes where the player can reach it; a face
// too large for the screen shrinks to the largest of the same shape that
// fits.
void WindowComforts::keep_reachable() {
  const QMargins frame_now = known_frame();
  fitted_frame_ = frame_now;
  const QSize decoration(frame_now.left() + frame_now.right(),
                         frame_now.top() + frame_now.bottom());
  const QRect frame(window_.pos(), window_.size() + decoration);
  const QRect reachable = reachable_frame(frame, available_areas());
  if (reachable.size() != frame.size()) {
    const QSize bar(0, bars_height());
    resize_face(
        window_,
        (window_.size() - bar).scaled(reachable.size() - decoration - bar, Qt::KeepAspectRatio));
  }
  if (reachable.topLeft() != frame.topLeft()) window_.move(reachable.topLeft());
}

void WindowComforts::offer_fitting_sizes() {
  if (const QScreen* s = window_.screen()) {
    menu_.offer_sizes(sizes_that_fit(s->availableGeometry(), bars_height(), known_frame()));
  }
}

void WindowComforts::choose_size(int percent) {
  if (!in_normal_state()) window_.showNormal();
  const QMargins frame = known_frame();
  resize_face(window_, face_size_at(percent));
  // A larger window may now hang off the screen's edge; its corner stays
  // where the player can reach it. Sizes too large for the screen are not
  // offered in the menu.
  const QRect outer(window_.pos(), framed_size(face_size_at(percent), bars_height(), frame));
  window_.move(reachable_frame(outer, available_areas()).topLeft());
  menu_.show_face_size(face_.size());
}

void WindowComforts::choose_full_screen(bool on) {
  if (on) {
    window_.showFullScreen();
  } else if (window_.isFullScreen()) {
    window_.showNormal();
  }
  menu_.show_full_screen(window_.isFullScreen());
}

void WindowComforts::choose_volume(int percent) {
  volume_percent_ = percent;
  sounds_.set_volume(cue_gain(percent));
  menu_.show_volume(percent);
  if (settings_) settings_->set_volume_percent(percent);
}

bool WindowComforts::in_normal_state() const {
  return !(window_.windowState() &
           (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized));
}

// Full screen and maximised windows are not remembered as a place: leaving
// them brings back the window as it was before, and so does the next run.
void WindowComforts::remember_place() {
  if (!settings_ || !remembering_ || !window_.isVisible() || !in_normal_state()) return;
  settings_->set_position(window_.pos());
  settings_->set_face_size(face_.size());
}

bool WindowComforts::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &face_ && event->type() == QEvent::Resize) {
    menu_.show_face_size(window_.isFullScreen() ? QSize() : face_.size());
    remember_place();
    return false;
  }
  if (watched != &window_) return false;
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
    // The window manager frames a window some time after it shows, and may
    // frame it anew; a window fitted without that frame is fitted again.
    if (remembering_ && in_normal_state() && fitted_frame_ && known_frame() != *fitted_frame_) {
      keep_reachable();
    }
    if (event->type() == QEvent::Move) remember_place();
  } else if (event->type() == QEvent::WindowStateChange) {
    const bool full = window_.isFullScreen();
    leave_full_screen_->setEnabled(full);
    menu_.show_full_screen(full);
    menu_.show_face_size(full ? QSize() : face_.size());
    if (settings_ && remembering_) settings_->set_full_screen(full);
  }
  return false;
}

}  // namespace zorvane::ui
