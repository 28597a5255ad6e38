/*
 * Checks that program_icon gives a picture that is drawn at each size desktops ask for, and that
 * program_picture scales its pixels by the screen's pixel ratio.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "ui/window/program_icon.h"

namespace zorvane::ui {
namespace {

// The picture is drawn, not left transparent, and fills its square.
bool drawn(const QImage& image) {
  // A pixel counts as opaque above alpha 200, and more than a quarter of the pixels must be
  // opaque: over 64 of the 256 at 16 by 16.
  int opaque = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) > 200 ? 1 : 0;
  }
  return opaque > image.width() * image.height() / 4;
}

TEST(ProgramIcon, EverySizeADesktopAsksForIsDrawn) {
  const QIcon icon = program_icon();
  for (const int side : {16, 32, 48, 256}) {
    const QImage image = icon.pixmap(QSize(side, side)).toImage();
    EXPECT_EQ(image.size(), QSize(side, side)) << side;
    EXPECT_TRUE(drawn(image)) << side;
  }
}

TEST(ProgramIcon, ThePictureMatchesTheScreensPixelRatio) {
  // 48 logical pixels at ratio 2.0 make a 96 by 96 pixmap.
  const QPixmap picture = program_picture(48, 2.0);
  EXPECT_EQ(picture.size(), QSize(96, 96));
  EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), 2.0);
  EXPECT_TRUE(drawn(picture.toImage()));
}

}  // namespace
}  // namespace zorvane::ui
