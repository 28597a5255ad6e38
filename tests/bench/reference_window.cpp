// The yardstick for the window measures: the smallest Qt Widgets program
// that opens a window of the machine's size and paints it.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

class Face final : public QWidget {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(0x20, 0x20, 0x40));
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Reference"));
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  Face face;
  face.setWindowTitle(QStringLiteral("Reference"));
  face.resize(792, 554);
  face.show();
  return app.exec();
}
