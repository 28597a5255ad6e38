/*
 * The program's icon and pictures come from one SVG resource: a QIcon as is, or a pixmap rendered
 * at device pixels.
 */
#include "ui/window/program_icon.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace zorvane::ui {

namespace {

const QString kIconFile = QStringLiteral(":/icons/zorvane.svg");

}  // namespace

QIcon program_icon() {
  return QIcon(kIconFile);
}

QPixmap program_picture(int logical, double device_pixel_ratio) {
  // The side is in device pixels, for example 32 logical pixels at ratio 1.5 give 48.
  const int side = static_cast<int>(std::lround(logical * device_pixel_ratio));
  QPixmap picture(side, side);
  picture.fill(Qt::transparent);
  QSvgRenderer renderer(kIconFile);
  QPainter painter(&picture);
  renderer.render(&painter);
  painter.end();
  picture.setDevicePixelRatio(device_pixel_ratio);
  return picture;
}

}  // namespace zorvane::ui
