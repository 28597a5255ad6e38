#include "ui/window/splash_window.h"

#include <QPainter>
#include <QScreen>
#include <cmath>

namespace zorvane::ui {

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Software"));
  setWindowTitle(QStringLiteral("Zorvane"));
  setFixedSize(kBanner);
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Rendered at the screen's own pixels, so the banner stays sharp on a
  // HiDPI screen.
  const double dpr = devicePixelRatioF();
  const QSize device(int(std::lround(width() * dpr)), int(std::lround(height() * dpr)));
  const QPixmap banner = artwork_.pixmap("splash", device);
  painter.drawPixmap(QRectF(rect()), banner, QRectF(banner.rect()));
}

}  // namespace zorvane::ui
