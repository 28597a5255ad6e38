/*
 * Produces pixmaps of named artwork at an exact device size. pixmap() looks up a key of name,
 * width and height in a cache bounded by cost. On a miss it tries a prerendered PNG of exactly
 * that size, then renders the SVG, and caches the result. An empty size, an unknown name or an SVG
 * that fails to load gives a null pixmap, which is not cached.
 */
#include "ui/window/artwork.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace zorvane::ui {

namespace {

// Enough for every picture of the window at a few sizes on a large HiDPI
// screen; counted in kilobytes.
constexpr int kCacheKilobytes = 256 * 1024;

// Reads each byte as one Latin-1 character. The size is passed explicitly, so the view need not be
// null-terminated.
QString to_qstring(std::string_view s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

Artwork::Artwork(QString folder, QString prerendered)
    : folder_(std::move(folder)), prerendered_(std::move(prerendered)) {
  cache_.setMaxCost(kCacheKilobytes);
}

Artwork::~Artwork() = default;

std::unique_ptr<QSvgRenderer> Artwork::renderer(const QString& name) const {
  auto loaded =
      std::make_unique<QSvgRenderer>(folder_ + QLatin1Char('/') + name + QLatin1String(".svg"));
  if (!loaded->isValid()) return nullptr;
  return loaded;
}

QSize Artwork::natural_size(std::string_view name) {
  const std::unique_ptr<QSvgRenderer> svg = renderer(to_qstring(name));
  return svg ? svg->defaultSize() : QSize();
}

QPixmap Artwork::pixmap(Image image, QSize device_size) {
  if (image == Image::unset) return {};
  return pixmap(image_name(image), device_size);
}

QPixmap Artwork::read_prerendered(const QString& name, QSize device_size) const {
  if (prerendered_.isEmpty()) return {};
  const QString path = prerendered_ + QLatin1Char('/') + name + QLatin1String(".png");
  if (!QFile::exists(path)) return {};
  const QImage image(path, "PNG");
  // A PNG of another size is not scaled; the caller falls back to rendering the SVG.
  if (image.size() != device_size) return {};
  return QPixmap::fromImage(image);
}

QPixmap Artwork::render(const QString& name, QSize device_size) const {
  const std::unique_ptr<QSvgRenderer> svg = renderer(name);
  if (!svg) return {};
  QPixmap rendered(device_size);
  // Filled transparent first, so the areas the SVG leaves uncovered stay see-through.
  rendered.fill(Qt::transparent);
  QPainter painter(&rendered);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  svg->render(&painter, QRectF(QPointF(0, 0), QSizeF(device_size)));
  painter.end();
  return rendered;
}

QPixmap Artwork::pixmap(std::string_view name, QSize device_size) {
  if (device_size.isEmpty()) return {};
  const QString art = to_qstring(name);
  // For example, coin at 80×70 gets the key "coin@80x70".
  const QString key =
      QStringLiteral("%1@%2x%3").arg(art).arg(device_size.width()).arg(device_size.height());
  if (const QPixmap* cached = cache_.object(key)) return *cached;

  QPixmap rendered = read_prerendered(art, device_size);
  if (rendered.isNull()) rendered = render(art, device_size);
  if (rendered.isNull()) return {};
  // The cost is in kilobytes at four bytes per pixel, with a minimum of 1. For 80×70, that is
  // 22400 bytes, or 21 after integer division.
  const int kilobytes = std::max(1, device_size.width() * device_size.height() * 4 / 1024);
  cache_.insert(key, new QPixmap(rendered), kilobytes);
  return rendered;
}

}  // namespace zorvane::ui
