#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QString>
#include <string_view>

class QEvent;
class QPainter;
class QWidget;

namespace zorvane::ui {

class Artwork;

// The fonts the side windows are drawn in. Where a family is not installed
// the nearest sans serif of the same weight stands in.
QFont arial_black(int points);
QFont ms_sans_serif(int points);

// Push buttons with the gold face of the cabinet's lettering, so the side
// windows look like parts of the same machine.
QString cabinet_button_style();

// Paints a picture of the artwork over the whole widget, rendered at the
// screen's own pixels.
void paint_ground(QPainter& painter, Artwork& artwork, const QWidget& widget, std::string_view art);

// Makes Escape on its own press a side window's Back button, as the player
// would press it. The key is claimed as a shortcut override first, before
// the machine window's own shortcuts, which reach its tool windows too.
void press_back_on_escape(QWidget& window, QAbstractButton& back);

// Puts a side window in the middle of the machine window, or of the screen
// while the machine window is hidden.
void place_over(QWidget& window, const QWidget* owner);

}  // namespace zorvane::ui
