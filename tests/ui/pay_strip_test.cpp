#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

#include "ui/window/artwork.h"

namespace zorvane::ui {
namespace {

// The pay-table strip as drawn at 100 %: a cream tile of symbols per prize
// and the prize printed after it.
struct Tile {
  double left;
  double right;
};

struct Prize {
  QString text;
  double centre;
  double size;
};

struct PayStrip {
  double width = 0;
  std::vector<Tile> tiles;
  std::vector<Prize> prizes;
};

constexpr char kTileFill[] = "#fbf4dc";

PayStrip read_pay_strip() {
  PayStrip strip;
  QFile file(QStringLiteral(ZORVANE_SOURCE_DIR "/assets/images/paytable.svg"));
  if (!file.open(QIODevice::ReadOnly)) return strip;
  QXmlStreamReader xml(&file);
  // The symbols are groups placed on the tiles; the prizes stand on their own.
  int groups = 0;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) --groups;
    if (token != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("g")) ++groups;
    const QXmlStreamAttributes a = xml.attributes();
    const auto number = [&a](const char* name) { return a.value(QLatin1String(name)).toDouble(); };
    if (xml.name() == QLatin1String("svg")) {
      strip.width = number("width");
    } else if (xml.name() == QLatin1String("rect") &&
               a.value(QLatin1String("fill")) == QLatin1String(kTileFill)) {
      strip.tiles.push_back({number("x"), number("x") + number("width")});
    } else if (xml.name() == QLatin1String("text") && groups == 0) {
      const double centre = number("x");
      const double size = number("font-size");
      strip.prizes.push_back({xml.readElementText(), centre, size});
    }
  }
  return strip;
}

double printed_width(const Prize& prize) {
  QFont bold(QStringLiteral("DejaVu Sans"));
  bold.setPixelSize(qRound(prize.size));
  bold.setBold(true);
  return QFontMetricsF(bold).horizontalAdvance(prize.text) * prize.size / qRound(prize.size);
}

TEST(PayStrip, EveryPrizeIsPrintedInOneSizeClearOfTheTiles) {
  const PayStrip strip = read_pay_strip();
  ASSERT_EQ(strip.tiles.size(), 11U);
  ASSERT_EQ(strip.prizes.size(), strip.tiles.size());
  for (std::size_t i = 0; i < strip.prizes.size(); ++i) {
    const Prize& prize = strip.prizes[i];
    SCOPED_TRACE(prize.text.toStdString());
    EXPECT_EQ(prize.size, strip.prizes.front().size) << "one type size for every prize";
    const double half = printed_width(prize) / 2;
    const double room_right = i + 1 < strip.tiles.size() ? strip.tiles[i + 1].left : strip.width;
    EXPECT_GE(prize.centre - half, strip.tiles[i].right + 2) << "clear of its own tile";
    EXPECT_LE(prize.centre + half, room_right - 2) << "clear of the next tile";
  }
}

// From the top of the highest red bar to the foot of the lowest, the three
// red bars span most of their tile's height, so each bar is thick enough to
// see and to count.
TEST(PayStrip, TheThreeRedBarsFillTheirTilesHeight) {
  const PayStrip strip = read_pay_strip();
  ASSERT_EQ(strip.tiles.size(), 11U);
  const std::size_t red_bars = 3;  // the fourth prize, after the bell and the sevens
  ASSERT_EQ(strip.prizes[red_bars].text, QStringLiteral("\u00a37"));

  Artwork artwork;
  const QSize natural = artwork.natural_size("paytable");
  ASSERT_EQ(natural.width(), int(strip.width));
  const QImage image =
      artwork.pixmap("paytable", natural).toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(image.size(), natural);
  const Tile& tile = strip.tiles[red_bars];
  int top = image.height();
  int bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = int(tile.left) + 1; x < int(tile.right); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > c.green() + 60 && c.red() > c.blue() + 60) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  const int tile_height = image.height() - 6;
  const int span = bottom - top + 1;
  EXPECT_GE(span * 4, tile_height * 3) << span << " of " << tile_height << " rows";
}

}  // namespace
}  // namespace zorvane::ui
