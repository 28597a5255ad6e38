/*
 * Geometry helpers for fitting the main window onto the screens. reachable_frame picks the screen
 * area that overlaps the window most and clamps the window into it. framed_size and chrome_height
 * add the frame, the menu bar and a shown status bar to a face size, and resize_face uses
 * chrome_height so that the central widget ends at the requested size.
 */
#include "ui/settings/window_place.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

namespace zorvane::ui {

namespace {

qint64 area_of(const QRect& r) {
  // The product is taken in 64 bits so large rectangles cannot overflow; an empty intersection
  // counts as 0.
  return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

// Moves [start, start + length) the least that puts it inside [low, high).
int shift_inside(int start, int length, int low, int high) {
  // When the length exceeds the range, max pins the upper bound to low: start 900, length 300 in
  // [0, 1000) gives 700; length 1200 gives 0.
  return std::clamp(start, low, std::max(low, high - length));
}

}  // namespace

QRect reachable_frame(const QRect& frame, const QList<QRect>& areas) {
  if (areas.isEmpty()) return frame;
  // Only strictly greater overlap replaces the first area, so the primary wins when nothing
  // overlaps and ties keep the earlier area.
  const QRect* home = &areas.front();
  qint64 most = 0;
  for (const QRect& area : areas) {
    const qint64 held = area_of(area & frame);
    if (held > most) {
      most = held;
      home = &area;
    }
  }
  // The size is cut to the area first, so the shift below can always place it wholly inside.
  const QSize size = frame.size().boundedTo(home->size());
  const int x = shift_inside(frame.x(), size.width(), home->left(), home->left() + home->width());
  const int y = shift_inside(frame.y(), size.height(), home->top(), home->top() + home->height());
  return QRect(QPoint(x, y), size);
}

QSize framed_size(QSize face, int menu_bar, const QMargins& frame) {
  return QSize(face.width() + frame.left() + frame.right(),
               face.height() + menu_bar + frame.top() + frame.bottom());
}

QList<QRect> available_areas() {
  QList<QRect> areas;
  if (const QScreen* primary = QGuiApplication::primaryScreen()) {
    areas << primary->availableGeometry();
  }
  for (const QScreen* s : QGuiApplication::screens()) {
    // The primary is skipped here because it is already first in the list.
    if (s != QGuiApplication::primaryScreen()) areas << s->availableGeometry();
  }
  return areas;
}

int chrome_height(const QMainWindow& window) {
  int height = window.menuBar()->sizeHint().height();
  // Looked for rather than asked of the window, which would make one.
  const auto* status = window.findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
  if (status && !status->isHidden()) height += status->sizeHint().height();
  return height;
}

void resize_face(QMainWindow& window, QSize face) {
  window.resize(face.width(), face.height() + chrome_height(window));
}

}  // namespace zorvane::ui
