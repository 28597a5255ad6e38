/*
 * Tests the highscore form opened by the hscoremenu command: its layout, the character image drawn
 * in each cell and its buttons. In normal viewing, Reset clears the scores, and both Back and
 * closing the frame hide the form without ending the game. With state.exit_pending set before
 * opening, the machine window hides and only Exit Game is enabled. Leaving by that button or by
 * the frame then ends the game once and writes hscore.dat in the data folder.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "ui/side_windows/highscore_form.h"
#include "ui/window/artwork.h"
#include "window_fixture.h"

namespace zorvane::ui {
namespace {

class HighscoreFormTest : public testing::WindowTest {
 protected:
  void SetUp() override { load_and_boot(); }

  // Runs the menu command, then fetches the form; the cast yields nullptr if no HighscoreForm was
  // made, which the tests assert against.
  HighscoreForm* open() {
    menu(MenuCommand::hscoremenu);
    return dynamic_cast<HighscoreForm*>(window.side_windows().form(SideWindow::Highscore));
  }
};

TEST_F(HighscoreFormTest, TheTableIsLaidOutInCellsAndButtons) {
  HighscoreForm* form = open();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->objectName(), QStringLiteral("Highscore"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("  Zorvane HighScores"));
  // Cells step 16 px across but are 17 wide, so neighbours share a column. Rows step 32 down: row
  // 10 cell 25 sits at x = 56 + 25·16 = 456 and y = 80 + 9·32 = 368.
  EXPECT_EQ(HighscoreForm::cell_rect(1, 0), QRect(56, 80, 17, 30));
  EXPECT_EQ(HighscoreForm::cell_rect(1, 1), QRect(72, 80, 17, 30));
  EXPECT_EQ(HighscoreForm::cell_rect(10, 25), QRect(456, 368, 17, 30));
  // The farthest cell must still fall inside the form.
  EXPECT_TRUE(form->rect().contains(HighscoreForm::cell_rect(10, 25)));

  const struct {
    QPushButton* button;
    const char* name;
    const char* caption;
    QRect place;
  } buttons[] = {
      {form->reset_button(), "Command1", "Reset", {40, 432, 73, 33}},
      {form->exit_button(), "Command3", "Exit Game", {192, 432, 129, 33}},
      {form->back_button(), "Command2", "Back", {400, 432, 73, 33}},
  };
  // Each button is checked for its object name, caption, place, Arial Black font and fit inside
  // the form.
  for (const auto& b : buttons) {
    EXPECT_EQ(b.button->objectName(), QString::fromLatin1(b.name));
    EXPECT_EQ(b.button->text(), QString::fromLatin1(b.caption));
    EXPECT_EQ(b.button->geometry(), b.place) << b.name;
    EXPECT_EQ(b.button->font().families().value(0), QStringLiteral("Arial Black"));
    EXPECT_TRUE(form->rect().contains(b.place));
  }
}

// The rows are drawn with the display's own character pictures, cell by
// cell where the table puts them.
TEST_F(HighscoreFormTest, EachCellShowsItsCharacter) {
  HighscoreForm* form = open();
  ASSERT_NE(form, nullptr);
  // Both the grab and the expected pixmaps are converted to RGB32 so that equal pixels compare
  // equal.
  const QImage grab = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  Artwork artwork;
  // cell_rect takes a 1-based row, but the cells array is indexed from 0, hence s.row - 1 below.
  const auto& cells = m().windows.highscore.cells;
  const struct {
    int row;
    int cell;
  } samples[] = {{1, 0}, {1, 1}, {1, 3}, {10, 0}, {10, 1}, {10, 2}, {4, 20}, {10, 25}};
  for (const auto& s : samples) {
    SCOPED_TRACE(::testing::Message() << "row " << s.row << " cell " << s.cell);
    const Image image =
        cells[static_cast<std::size_t>(s.row - 1)][static_cast<std::size_t>(s.cell)];
    const QRect place = HighscoreForm::cell_rect(s.row, s.cell);
    const QImage expected =
        artwork.pixmap(image, place.size()).toImage().convertToFormat(QImage::Format_RGB32);
    // The next cell overlaps the last column.
    const QRect compared(0, 0, place.width() - 1, place.height());
    // The region is moved to the cell's place in the grab but read from the origin of the expected
    // pixmap.
    EXPECT_EQ(grab.copy(compared.translated(place.topLeft())), expected.copy(compared));
  }
  EXPECT_EQ(cells[0][0], Image::one) << "row 1 starts with its rank";
  EXPECT_EQ(cells[9][1], Image::zero);
}

TEST_F(HighscoreFormTest, TheViewerCanBeResetAndLeft) {
  HighscoreForm* form = open();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->reset_button()->isEnabled());
  EXPECT_TRUE(form->back_button()->isEnabled());
  EXPECT_FALSE(form->exit_button()->isEnabled());
  EXPECT_TRUE(window.isVisible());

  // A nonzero score gives Reset something to clear.
  m().state.hiscore_value[0] = 12.5F;
  QTest::mouseClick(form->reset_button(), Qt::LeftButton);
  EXPECT_FLOAT_EQ(m().state.hiscore_value[0], 0);

  QTest::mouseClick(form->back_button(), Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(m().windows.highscore.open);

  open();
  // close() reports the close as refused, yet the form hides as Back does, and no end is counted.
  EXPECT_FALSE(form->close());
  EXPECT_FALSE(form->isVisible()) << "closing the viewer's frame is Back";
  EXPECT_EQ(ends, 0);
}

TEST_F(HighscoreFormTest, InExitModeOnlyExitGameLeads) {
  // exit_pending is set before opening, so the form comes up in exit mode.
  m().state.exit_pending = 1;
  HighscoreForm* form = open();
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(window.isVisible()) << "the machine window is hidden";
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->reset_button()->isEnabled());
  EXPECT_FALSE(form->back_button()->isEnabled());
  EXPECT_TRUE(form->exit_button()->isEnabled());

  m().state.hiscore_value[0] = 7;
  QTest::mouseClick(form->exit_button(), Qt::LeftButton);
  EXPECT_EQ(ends, 1);
  QFile table(data_file("hscore.dat"));
  ASSERT_TRUE(table.open(QIODevice::ReadOnly));
  // The file written at the end starts with the first score, 7, followed by CRLF.
  EXPECT_TRUE(table.readAll().startsWith("7\r\n"));
}

TEST_F(HighscoreFormTest, ClosingTheFrameInExitModeEndsTheGame) {
  m().state.exit_pending = 1;
  HighscoreForm* form = open();
  ASSERT_NE(form, nullptr);
  // The return value is not checked here; what matters is that the frame's close ends the game and
  // writes the file.
  form->close();
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(QFile::exists(data_file("hscore.dat")));
}

}  // namespace
}  // namespace zorvane::ui
