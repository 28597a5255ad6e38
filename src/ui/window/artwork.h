#pragma once

#include <QCache>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <memory>
#include <string_view>

#include "core/images.h"

class QSvgRenderer;

namespace zorvane::ui {

// Turns the SVG artwork into pixmaps at exactly the device pixels they cover,
// so every window size stays sharp. Rendered pixmaps are kept per (picture,
// size); a resize renders afresh and the old sizes age out of the cache.
// The SVG file is read again for each rendering and let go after it: a
// picture is rendered once per size, and the documents kept for every
// picture shown held more memory than the pixmaps made from them.
class Artwork {
 public:
  // `folder` holds one `<name>.svg` per picture; the bundled artwork by default.
  explicit Artwork(QString folder = QStringLiteral(":/images"));
  ~Artwork();
  Artwork(const Artwork&) = delete;
  Artwork& operator=(const Artwork&) = delete;

  // A null pixmap when the picture has no artwork (or for Image::unset).
  QPixmap pixmap(Image image, QSize device_size);
  QPixmap pixmap(std::string_view name, QSize device_size);
  // The size the artwork was drawn at; empty when there is none.
  QSize natural_size(std::string_view name);

 private:
  std::unique_ptr<QSvgRenderer> renderer(const QString& name) const;

  QString folder_;
  QCache<QString, QPixmap> cache_;
};

}  // namespace zorvane::ui
