/*
 * Checks the Artwork loader over every picture the program draws: library images with an entry,
 * the fixed art placed on the cabinet, and the coin and splash pictures. Each must report its
 * library size, render to exactly the size asked at 1x and 2.5x without coming out blank, and give
 * nothing when its folder is empty. Further tests read the words written in a bundled SVG and
 * compare a prerendered PNG with rendering the SVG, and show that a prerendered copy is used only
 * at its own size.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "core/images.h"
#include "ui/window/artwork.h"
#include "ui/window/layout.h"

namespace zorvane::ui {
namespace {

// A picture shows something: some pixel is not transparent, and not every
// pixel is the same.
bool shows_something(const QPixmap& pixmap) {
  // Converted to ARGB32 so pixel() gives colour and alpha in one form, whatever format the pixmap
  // had.
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  // Every pixel is compared with the top-left one: one differing pixel makes it varied, one with
  // any alpha makes it visible. Two opaque pixels, red and blue, pass; two opaque reds, or any
  // fully transparent picture, fail.
  const QRgb first = image.pixel(0, 0);
  bool varied = false;
  bool visible = false;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      varied = varied || p != first;
      visible = visible || qAlpha(p) > 0;
    }
  }
  return varied && visible;
}

// A picture's name as Artwork looks it up, and the size the library gives it.
struct Art {
  std::string_view name;
  QSize size;
};

// Library entries come first, skipping Image::unset, which has no picture; fixed art takes the
// size of the rectangle it fills; coin and splash are added with their sizes.
std::vector<Art> every_picture() {
  std::vector<Art> all;
  for (const ImageSpec& entry : kImageTable) {
    if (entry.image != Image::unset) all.push_back({entry.name, QSize(entry.width, entry.height)});
  }
  for (const FixedArtPlace& place : kFixedArt) {
    all.push_back({place.art, QSize(place.rect.width, place.rect.height)});
  }
  all.push_back({"coin", QSize(40, 35)});
  all.push_back({"splash", QSize(468, 60)});
  return all;
}

TEST(Artwork, EveryPictureIsDrawnAtItsLibrarySize) {
  Artwork artwork;
  for (const Art& art : every_picture()) {
    EXPECT_EQ(artwork.natural_size(art.name), art.size) << art.name;
  }
}

// 2.5 gives sizes that are not whole multiples: coin's 40x35 becomes 100x87.5, which toSize rounds
// to 100x88, and the pixmap must be exactly that.
TEST(Artwork, EveryPictureRendersSharpAtAnySize) {
  Artwork artwork;
  for (const Art& art : every_picture()) {
    for (const double scale : {1.0, 2.5}) {
      const QSize size = (QSizeF(art.size) * scale).toSize();
      const QPixmap pm = artwork.pixmap(art.name, size);
      EXPECT_EQ(pm.size(), size) << art.name << " at " << scale;
      EXPECT_TRUE(shows_something(pm)) << art.name << " at " << scale << " is blank";
    }
  }
}

// The enum value and the name give the same image; Image::unset gives a null pixmap.
TEST(Artwork, ALibraryImageRendersUnderItsName) {
  Artwork artwork;
  const QSize size(115, 250);
  EXPECT_EQ(artwork.pixmap(Image::cbp, size).toImage(), artwork.pixmap("cbp", size).toImage());
  EXPECT_TRUE(artwork.pixmap(Image::unset, size).isNull());
}

// Here the size comes from the artwork itself; an empty size means the picture was not found.
TEST(Artwork, SideWindowBackgroundsRender) {
  Artwork artwork;
  for (const std::string_view name : {"statsbg", "hscorebg"}) {
    const QSize size = artwork.natural_size(name);
    ASSERT_FALSE(size.isEmpty()) << name;
    EXPECT_TRUE(shows_something(artwork.pixmap(name, size))) << name;
  }
}

// The words a picture of the bundled artwork writes, each once.
QSet<QString> words_of(const QString& name) {
  // Reads the SVG from the bundled resources and gathers the text of each text element; a missing
  // file gives an empty set.
  QFile file(QStringLiteral(":/images/%1.svg").arg(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QSet<QString> words;
  QXmlStreamReader svg(&file);
  while (!svg.atEnd()) {
    if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == QLatin1String("text")) {
      words.insert(svg.readElementText());
    }
  }
  // Words read before an XML error are dropped, so a broken file finds no words at all.
  return svg.hasError() ? QSet<QString>{} : words;
}

TEST(Artwork, TheHighScoreHeadingReadsHighscoreTable) {
  const QSet<QString> words = words_of(QStringLiteral("hscorebg"));
  // On failure the words found are printed, joined by |.
  EXPECT_TRUE(words.contains(QStringLiteral("Highscore Table")))
      << words.values().join(u'|').toStdString();
  EXPECT_FALSE(words.contains(QStringLiteral("HIGH SCORES")));
}

// An Artwork pointed at an empty folder has neither picture nor size.
TEST(Artwork, MissingArtworkGivesNoPicture) {
  const QTemporaryDir empty;
  Artwork artwork(empty.path());
  EXPECT_TRUE(artwork.pixmap(Image::cbp, QSize(115, 250)).isNull());
  EXPECT_TRUE(artwork.natural_size("cbp").isEmpty());
}

// A picture prerendered at build time is read at its natural size in place
// of the SVG, pixel for pixel what rendering the SVG gives; at any other
// size the SVG is rendered.
TEST(Artwork, APrerenderedPictureIsTheRenderedOne) {
  Artwork prerendered;
  // Given an empty prerendered folder, this one renders the SVG at every size, while the default
  // Artwork also reads the prerendered copies.
  Artwork rendered(QStringLiteral(":/images"), QString());
  ASSERT_TRUE(QFile::exists(QStringLiteral(":/prerendered/splash.png")));
  // 468x60 is the natural size, where the PNG is read; at 936x120 and 300x40 both render. Both
  // sides are converted to premultiplied ARGB32 first, so a read PNG and a rendered image differ
  // only if their pixels do.
  for (const QSize size : {QSize(468, 60), QSize(936, 120), QSize(300, 40)}) {
    const QImage read = prerendered.pixmap("splash", size).toImage();
    const QImage made = rendered.pixmap("splash", size).toImage();
    ASSERT_EQ(read.size(), size);
    EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              made.convertToFormat(QImage::Format_ARGB32_Premultiplied))
        << size.width() << "x" << size.height();
  }
}

// A prerendered copy is taken at its own size only; at another size, a
// stale copy say, the SVG is rendered.
TEST(Artwork, APrerenderedCopyIsTakenAtItsOwnSizeOnly) {
  // A copy filled solid red shows which source was used: at 468x60 it is taken and the top-left
  // pixel is red, at 10x10 it is passed over and the SVG is rendered; either way the result is the
  // size asked.
  const struct {
    QSize copy;
    bool taken;
  } cases[] = {{QSize(468, 60), true}, {QSize(10, 10), false}};
  for (const auto& c : cases) {
    // Each case gets its own folder, so the first case's copy cannot be read in the second.
    const QTemporaryDir folder;
    QImage copy(c.copy, QImage::Format_ARGB32_Premultiplied);
    copy.fill(Qt::red);
    ASSERT_TRUE(copy.save(folder.filePath(QStringLiteral("splash.png")), "PNG"));
    Artwork artwork(QStringLiteral(":/images"), folder.path());
    const QImage shown = artwork.pixmap("splash", QSize(468, 60)).toImage();
    EXPECT_EQ(shown.pixelColor(0, 0) == QColor(Qt::red), c.taken) << c.copy.width();
    EXPECT_EQ(shown.size(), QSize(468, 60));
  }
}

}  // namespace
}  // namespace zorvane::ui
