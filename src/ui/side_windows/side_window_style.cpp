/*
 * Shared look and behaviour of the side windows: font fallback lists, the gold push-button style
 * sheet, a background painter working at device pixels, an Escape filter that clicks a Back
 * button, and centring over the machine window or the screen. The functions share no state; forms
 * call them while building, painting or showing themselves.
 */
#include "ui/side_windows/side_window_style.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "ui/window/artwork.h"

namespace zorvane::ui {

// Families are tried in order, so Arial and then DejaVu Sans stand in where Arial Black is
// missing, with the Black weight asked of each.
QFont arial_black(int points) {
  QFont font;
  font.setFamilies(
      {QStringLiteral("Arial Black"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setWeight(QFont::Black);
  font.setPointSize(points);
  return font;
}

QFont ms_sans_serif(int points) {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(points);
  return font;
}

QString cabinet_button_style() {
  return QStringLiteral(
      "QPushButton {"
      " color: #2a0620;"
      " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffbe0, stop:0.45 #ffe04a,"
      " stop:0.55 #f0a800, stop:1 #b06400);"
      " border: 2px solid #12001c; border-radius: 7px; padding: 1px 6px; }"
      "QPushButton:hover {"
      " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.45 #fff07a,"
      " stop:0.55 #ffc020, stop:1 #c87800); }"
      "QPushButton:pressed {"
      " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #a05a00, stop:0.5 #f0a800,"
      " stop:1 #ffe04a); }"
      "QPushButton:focus { border-color: #fff4c0; }"
      "QPushButton:disabled {"
      " color: #6a5a86;"
      " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a2a5c, stop:1 #1a0c30);"
      " border-color: #2a1a48; }");
}

void paint_ground(QPainter& painter, Artwork& artwork, const QWidget& widget,
                  std::string_view art) {
  const double dpr = widget.devicePixelRatioF();
  // At a device pixel ratio of 1.5 a 420 by 300 widget asks for a 630 by 450 pixmap, which
  // drawPixmap maps back onto the 420 by 300 logical rect.
  const QSize device(int(std::lround(widget.width() * dpr)),
                     int(std::lround(widget.height() * dpr)));
  const QPixmap ground = artwork.pixmap(art, device);
  painter.drawPixmap(QRectF(widget.rect()), ground, QRectF(ground.rect()));
}

namespace {

class EscapeIsBack final : public QObject {
 public:
  EscapeIsBack(QWidget& window, QAbstractButton& back) : QObject(&window), back_(back) {}

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
      return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() != Qt::Key_Escape || key.modifiers() != Qt::NoModifier) return false;
    // Accepting the ShortcutOverride keeps the key from firing a shortcut and lets it arrive as a
    // key press; only that KeyPress clicks, so one Escape gives one click.
    event->accept();
    if (event->type() == QEvent::KeyPress) back_.click();
    return true;
  }

 private:
  QAbstractButton& back_;
};

}  // namespace

void press_back_on_escape(QWidget& window, QAbstractButton& back) {
  window.installEventFilter(new EscapeIsBack(window, back));
}

void place_over(QWidget& window, const QWidget* owner) {
  QRect area;
  // A visible owner's frame is the area; otherwise the available geometry of the owner's or the
  // window's screen. With no screen the area stays invalid and the window is not moved.
  if (owner && owner->isVisible()) {
    area = owner->frameGeometry();
  } else if (const QScreen* s = owner ? owner->screen() : window.screen()) {
    area = s->availableGeometry();
  }
  // Example: an owner frame at (100,100) sized 800 by 600 has centre (499,399), and a 400 by 256
  // window's rect centre is (199,127), so it moves to (300,272).
  if (area.isValid()) window.move(area.center() - window.rect().center());
}

}  // namespace zorvane::ui
