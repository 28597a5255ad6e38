// Renders the program's SVG icon as a square PNG for the hicolor theme, at
// build time. Usage: render_icon SVG SIZE PNG
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char* argv[]) {
  QTextStream err(stderr);
  if (argc != 4) {
    err << "usage: render_icon SVG SIZE PNG\n";
    return 2;
  }
  const QString svg = QString::fromLocal8Bit(argv[1]);
  bool ok = false;
  const int size = QString::fromLocal8Bit(argv[2]).toInt(&ok);
  const QString png = QString::fromLocal8Bit(argv[3]);
  if (!ok || size < 1) {
    err << "render_icon: the size is a whole number of pixels from 1\n";
    return 2;
  }
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) {
    err << "render_icon: cannot read " << svg << '\n';
    return 1;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  if (!image.save(png, "PNG")) {
    err << "render_icon: cannot write " << png << '\n';
    return 1;
  }
  return 0;
}
