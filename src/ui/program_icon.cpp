#include "ui/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "ui/artwork.h"

namespace zorvane::ui {

namespace {

constexpr std::string_view kIconArt = "cash11light";

// The lamp is a little wider than high; it sits centred in a square, cut
// round so the cabinet's dark ground behind it does not show as a box.
QPixmap square_picture(Artwork& artwork, int side) {
  const QSize natural = artwork.natural_size(kIconArt);
  QPixmap square(side, side);
  square.fill(Qt::transparent);
  if (natural.isEmpty()) return square;
  const QSize fitted = natural.scaled(side, side, Qt::KeepAspectRatio);
  QPainter painter(&square);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(side / 2.0, side / 2.0);
  QPainterPath round;
  round.addEllipse(centre, fitted.height() / 2.0, fitted.height() / 2.0);
  painter.setClipPath(round);
  painter.drawPixmap((side - fitted.width()) / 2, (side - fitted.height()) / 2,
                     artwork.pixmap(kIconArt, fitted));
  return square;
}

}  // namespace

QIcon program_icon() {
  Artwork artwork;
  QIcon icon;
  for (int side : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(square_picture(artwork, side));
  return icon;
}

QPixmap program_picture(int logical, double device_pixel_ratio) {
  Artwork artwork;
  QPixmap picture = square_picture(artwork, int(std::lround(logical * device_pixel_ratio)));
  picture.setDevicePixelRatio(device_pixel_ratio);
  return picture;
}

}  // namespace zorvane::ui
