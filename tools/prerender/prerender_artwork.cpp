// Renders a picture of the artwork at its natural size into a PNG, at build
// time, through the window's own Artwork, so the PNG holds the very pixels
// the window would render. The window reads the PNG instead of rendering
// the SVG where the first frame waits for it (the splash banner).
// Usage: prerender_artwork SVG_FOLDER NAME PNG (on any Qt platform, e.g.
// QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTextStream>

#include "ui/window/artwork.h"

int main(int argc, char* argv[]) {
  // A widgets application, as the window is: the SVG's text takes what its
  // attributes leave open (hinting, for one) from the application's font.
  QApplication app(argc, argv);
  QTextStream err(stderr);
  if (argc != 4) {
    err << "usage: prerender_artwork SVG_FOLDER NAME PNG\n";
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const std::string name = argv[2];
  const QString png = QString::fromLocal8Bit(argv[3]);
  // Straight from the SVG: a prerendered copy of the picture is what is
  // being made.
  zorvane::ui::Artwork artwork(folder, QString());
  const QPixmap rendered = artwork.pixmap(name, artwork.natural_size(name));
  if (rendered.isNull()) {
    err << "prerender_artwork: cannot render " << argv[2] << " from " << folder << '\n';
    return 1;
  }
  if (!rendered.toImage().save(png, "PNG")) {
    err << "prerender_artwork: cannot write " << png << '\n';
    return 1;
  }
  return 0;
}
