/*
 * Tests how refresh_display turns state.display_text into the 26 picture cells of m.panel. Each
 * test goes through put, which sets the text and refreshes just as a frame would, and then checks
 * the padded text, the cells, the strings sent to out.displays or what shown() reads back from the
 * panel. The rules covered are padding, the mapping from character to picture, cells left alone
 * for characters with no picture, nothing drawn past cell 26, and redrawing that tracks the cells
 * whatever changed them in between.
 */
#include <gtest/gtest.h>

#include "machine_fixture.h"

namespace zorvane {
namespace {

using testing::MachineTest;

class DisplayTest : public MachineTest {
 protected:
  // Writes the text straight into state and then refreshes, so every case takes the same refresh
  // path whatever was shown before.
  void put(const QString& text) {
    m.state.display_text = text;
    refresh_display(m);
  }
};

// Blank padding gives Image::none in every cell, which is not the Image::unset a never-drawn cell
// has, and one refresh sends exactly one string to out.displays.
TEST_F(DisplayTest, EmptyTextBlanksAllCellsAndIsPadded) {
  put(QString());
  EXPECT_EQ(m.state.display_text, QString(26, u' '));
  for (Image cell : m.panel.cells) EXPECT_EQ(cell, Image::none);
  ASSERT_EQ(out.displays.size(), 1);
  EXPECT_EQ(out.displays.front(), QString(26, u' '));
}

// Traced case: 27 'A's become 28 characters of text, but only the first 26 are drawn, so shown()
// is 26 'A's; 10 'A's read back as 10 'A's and 16 spaces.
TEST_F(DisplayTest, PaddingRule) {
  struct Case {
    int length;
    int padded;
  };
  // Short texts fill up to 26; exactly 26 stays; longer gains one space.
  for (const Case c : {Case{0, 26}, Case{25, 26}, Case{26, 26}, Case{27, 28}, Case{30, 31}}) {
    put(QString(c.length, u'A'));
    EXPECT_EQ(m.state.display_text.size(), c.padded) << c.length;
    EXPECT_EQ(shown(), QString(26, u'A').left(std::min(c.length, 26)).leftJustified(26))
        << c.length;
  }
}

TEST_F(DisplayTest, CharactersMapToTheirPictures) {
  struct Case {
    QString text;
    std::vector<Image> cells;
  };
  // The apostrophe in YOU'VE draws as the comma picture, even though a typed comma has no picture
  // of its own (see the next test); only the first cells of each case are checked.
  const std::vector<Case> cases{
      {QStringLiteral("1.13"), {Image::one, Image::dot, Image::one, Image::three}},
      {QStringLiteral("\u00A325"), {Image::POUND, Image::two, Image::five}},
      {QStringLiteral("YOU'VE"), {Image::y, Image::o, Image::u, Image::comma, Image::v, Image::e}},
      {QStringLiteral("dont"), {Image::dee, Image::o, Image::n, Image::t}},
      {QStringLiteral("\\/*-+=_?"),
       {Image::BS, Image::FS, Image::STAR, Image::minus, Image::PLUS, Image::EQUALS,
        Image::underscore, Image::question}},
      {QStringLiteral("0123456789"),
       {Image::zero, Image::one, Image::two, Image::three, Image::four, Image::five, Image::six,
        Image::seven, Image::eight, Image::nine}},
  };
  for (const Case& c : cases) {
    put(c.text);
    for (std::size_t i = 0; i < c.cells.size(); ++i) {
      EXPECT_EQ(m.panel.cells[i], c.cells[i]) << c.text.toStdString() << " cell " << i;
    }
  }
}

// Lower- and upper-case text must give identical cells, and the panel reads back in upper case.
TEST_F(DisplayTest, LowerCaseLooksLikeUpperCase) {
  put(QStringLiteral("dont hold any"));
  const auto lower = m.panel.cells;
  put(QStringLiteral("DONT HOLD ANY"));
  EXPECT_EQ(lower, m.panel.cells);
  EXPECT_EQ(shown().trimmed(), QStringLiteral("DONT HOLD ANY"));
}

TEST_F(DisplayTest, UnknownCharactersLeaveTheirCellAlone) {
  put(QStringLiteral("ABC!%"));
  put(QStringLiteral("A,C%!\u00E9"));
  EXPECT_EQ(shown().left(6), QStringLiteral("ABC   "));
  // A cell that never showed anything stays empty and reads as a space.
  Machine fresh(out, random);
  fresh.state.display_text = QStringLiteral("Z!");
  refresh_display(fresh);
  EXPECT_EQ(fresh.panel.cells[1], Image::unset);
  // Only ASCII digits are digits on this display.
  put(QStringLiteral("\u0663"));
  EXPECT_EQ(m.panel.cells[0], Image::a);
}

TEST_F(DisplayTest, NothingIsDrawnPastTheLastCell) {
  put(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"));
  EXPECT_EQ(shown(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  // 30 characters pad to 31 by the longer-gains-one-space rule, yet the panel still ends at Z.
  EXPECT_EQ(m.state.display_text.size(), 31);
}

TEST_F(DisplayTest, LeadingSpacesPlaceTheText) {
  // Seven spaces put D in cell 7; DONT HOLD ANY is 13 characters, so its Y lands in cell 7 + 12 =
  // 19, and display_cell is 26 afterwards, although the text ends at cell 19.
  put(QStringLiteral("       DONT HOLD ANY"));
  EXPECT_EQ(shown().indexOf(QStringLiteral("DONT")), 7);
  EXPECT_EQ(m.panel.cells[19], Image::y);
  EXPECT_EQ(m.state.display_cell, 26);
}

// The display remembers what it last drew and redraws only changed
// characters; the cells must still follow the text whatever happened to
// them in between, and a change anywhere in the 26 must reach its cell.
TEST_F(DisplayTest, RedrawingFollowsTheTextAndTheCellsAsTheyAre) {
  const QString text = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  struct Case {
    const char* what;
    void (*meddle)(Machine&);
  };
  const Case cases[] = {
      {"all cells blanked, as a fresh start does",
       [](Machine& mm) { mm.panel.cells.fill(Image::none); }},
      {"one cell put back from elsewhere, as a snapshot may",
       [](Machine& mm) { mm.panel.cells[5] = Image::q; }},
      {"the last cell set apart", [](Machine& mm) { mm.panel.cells[25] = Image::unset; }},
  };
  // Each meddle changes cells behind the display's memory of what it drew; the second put of the
  // same text must still repair them.
  for (const Case& c : cases) {
    put(text);
    c.meddle(m);
    put(text);
    EXPECT_EQ(shown(), text) << c.what;
  }
  // Cells at both ends and in the middle, so a change at any position of the 26 reaches its cell.
  for (int cell : {0, 3, 4, 23, 24, 25}) {
    put(text);
    QString changed = text;
    changed[cell] = u'9';
    put(changed);
    EXPECT_EQ(shown(), changed) << "cell " << cell;
  }
}

// Round trip over printable ASCII: any character with a picture reads back as its upper-case form,
// an unset cell reads as a space, and the pound picture reads as the pound sign.
TEST(DisplayChar, ReadsEveryPictureBackToItsCharacter) {
  for (char16_t c = u' '; c < 0x7f; ++c) {
    if (const auto image = display_image(QChar(c))) {
      EXPECT_EQ(display_char(*image), QChar(c).toUpper()) << static_cast<char>(c);
    }
  }
  EXPECT_EQ(display_char(Image::unset), QChar(u' '));
  EXPECT_EQ(display_char(Image::POUND), QChar(u'\u00A3'));
}

}  // namespace
}  // namespace zorvane
