#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

class QMainWindow;

namespace zorvane::ui {

// Where a window of the frame `frame` goes so the player can reach it, given
// the available areas of the screens (the first is the primary screen). It
// stays on the area that holds most of it, or the primary one when none
// holds any; it shrinks to that area when it is larger, and then moves the
// least that puts it wholly inside.
QRect reachable_frame(const QRect& frame, const QList<QRect>& areas);

// The whole window, frame included, around a face of this size under a menu
// bar of this height.
QSize framed_size(QSize face, int menu_bar, const QMargins& frame);

// The available areas of every screen, the primary screen first.
QList<QRect> available_areas();

// The height the window adds to its face: the menu bar, and the status line
// when it has one.
int chrome_height(const QMainWindow& window);

// Gives the window's central widget this size; the window grows by its menu
// bar and status line.
void resize_face(QMainWindow& window, QSize face);

}  // namespace zorvane::ui
