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
  // `folder` holds one `<name>.svg` per picture; the bundled artwork by
  // default. `prerendered` holds `<name>.png` for the few pictures rendered
  // at build time at their natural size (tools/prerender), read instead of
  // the SVG when that is the size asked for: a PNG is read in a third of
  // the time the splash banner takes to render, and the first frame waits
  // for it. Empty: every picture is rendered.
  explicit Artwork(QString folder = QStringLiteral(":/images"),
                   QString prerendered = QStringLiteral(":/prerendered"));
  ~Artwork();
  Artwork(const Artwork&) = delete;
  Artwork& operator=(const Artwork&) = delete;

  // A null pixmap when the picture has no artwork (or for Image::unset).
  QPixmap pixmap(Image image, QSize device_size);
  QPixmap pixmap(std::string_view name, QSize device_size);
  // The size the artwork was drawn at; empty when there is none.
  QSize natural_size(std::string_view name);
  // How many kilobytes of rendered pictures are kept; the pictures used
  // least lately go first, and are rendered again when next asked for.
  void set_budget(int kilobytes) { cache_.setMaxCost(kilobytes); }

 private:
  std::unique_ptr<QSvgRenderer> renderer(const QString& name) const;
  QPixmap read_prerendered(const QString& name, QSize device_size) const;
  QPixmap render(const QString& name, QSize device_size) const;

  QString folder_;
  QString prerendered_;
  QCache<QString, QPixmap> cache_;
};

}  // namespace zorvane::ui
