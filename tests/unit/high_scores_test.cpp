/*
 * Tests the high-score table held in m.state and its two windows: sorting, the viewer's row text
 * and buttons, and name entry at the end of a game. A name accepted from the entry window goes
 * into the table and puts the viewer into exit mode. After that, closing the viewer ends the
 * program.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "windows/high_scores.h"
#include "windows/name_entry.h"
#include "windows/window_buttons.h"

namespace zorvane {
namespace {

using testing::GameTest;

class HighScoresTest : public GameTest {
 protected:
  // Clears all ten slots to 0 and twelve spaces. It then fills from slot 0 in the order given,
  // left-justifying each name to 12, and does no sorting.
  void table(std::initializer_list<std::pair<float, const char*>> entries) {
    std::size_t i = 0;
    m.state.hiscore_value.fill(0);
    m.state.hiscore_name.fill(QString(12, u' '));
    for (const auto& [value, name] : entries) {
      m.state.hiscore_value[i] = value;
      m.state.hiscore_name[i] = QString::fromLatin1(name).leftJustified(12);
      ++i;
    }
  }
  QString row(int k) const {
    // Row k is 1-based and reads the text shown in cell k - 1.
    return shown_text(m.windows.highscore.cells[static_cast<std::size_t>(k - 1)]);
  }
};

TEST_F(HighScoresTest, SortingIsStableBiggestFirst) {
  table({{30, "A"}, {20, "B"}, {20, "C"}, {10, "D"}});
  sort_high_scores(m);
  // The two 20s keep their given order, B before C, so the sort is stable.
  EXPECT_EQ(m.state.hiscore_name[1].trimmed(), QStringLiteral("B"));
  EXPECT_EQ(m.state.hiscore_name[2].trimmed(), QStringLiteral("C"));

  table({{20, "a"},
         {18, "b"},
         {16, "c"},
         {14, "d"},
         {12, "e"},
         {10, "f"},
         {8, "g"},
         {6, "h"},
         {4, "i"},
         {25, "new"}});
  sort_high_scores(m);
  // The 25 written into the tenth slot moves to the top and the 4 ends last; with exactly ten
  // entries, none is dropped.
  EXPECT_EQ(m.state.hiscore_value[0], 25);
  EXPECT_EQ(m.state.hiscore_name[0].trimmed(), QStringLiteral("new"));
  EXPECT_EQ(m.state.hiscore_value[9], 4);
  // A hand-edited table out of order still ends sorted.
  table({{1, "x"}, {2, "y"}, {3, "z"}});
  sort_high_scores(m);
  EXPECT_EQ(m.state.hiscore_value[0], 3);
  EXPECT_EQ(m.state.hiscore_value[1], 2);
}

TEST_F(HighScoresTest, RowsLineUpTheirAmounts) {
  table({{12.5F, "ANN"}, {100, "BOB"}, {1000, "CAT"}});
  open_high_scores(m);
  EXPECT_EQ(m.windows.highscore.rows[0], QStringLiteral("1. CAT             \u00A31,000.00"));
  EXPECT_EQ(row(1),
            QStringLiteral("1. CAT             \u00A31 000."));  // the comma shows blank, cut at 26
  EXPECT_EQ(row(2), QStringLiteral("2. BOB             \u00A3100.00"));
  // The pound sign sits in the same column in row 10, an empty slot, as in row 2, so the amounts
  // line up whatever their width.
  EXPECT_EQ(row(10).indexOf(u'\u00A3'), row(2).indexOf(u'\u00A3'));
  EXPECT_FALSE(m.windows.highscore.exit_enabled);
  EXPECT_FALSE(m.windows.highscore.exit_mode);
}

TEST_F(HighScoresTest, ResetClearsTheTableButDoesNotWriteIt) {
  table({{12.5F, "ANN"}});
  open_high_scores(m);
  // Command1 clears both the table and the view, and the program does not end.
  EXPECT_EQ(press_window_button(m, SideWindow::Highscore, "Command1"), ButtonPress::pressed);
  EXPECT_EQ(row(1), QStringLiteral("1.                 \u00A30.00  "));
  EXPECT_EQ(m.state.hiscore_name[0], QString(12, u' '));
  EXPECT_EQ(out.program_ends, 0);
  EXPECT_EQ(press_window_button(m, SideWindow::Highscore, "Command3"), ButtonPress::disabled);
  EXPECT_EQ(press_window_button(m, SideWindow::Highscore, "Command2"), ButtonPress::pressed);
  EXPECT_FALSE(m.windows.highscore.open);
  EXPECT_EQ(press_window_button(m, SideWindow::Highscore, "Command2"), ButtonPress::window_closed);
}

TEST_F(HighScoresTest, ANameIsPaddedAndCutToTwelve) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  for (const Case c :
       {Case{" ", "            "}, Case{"JOHN", "JOHN        "},
        Case{"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKL"}, Case{"a\"b", "a'b         "}}) {
    m.state.exit_pending = 1;
    m.state.final_score = 30;
    table({{25, "TOP"}});
    // The window is reset on each pass so that exit_mode left by the previous pass cannot satisfy
    // the check.
    m.windows.highscore = HighscoreWindow{};
    open_name_entry(m);
    accept_name(m, QLatin1String(c.typed));
    EXPECT_EQ(m.state.hiscore_name[0], QLatin1String(c.stored)) << c.typed;
    // A final_score of 30 beats the 25 already there, so it takes slot 0 and final_score is
    // cleared.
    EXPECT_EQ(m.state.hiscore_value[0], 30);
    EXPECT_EQ(m.state.final_score, 0);
    EXPECT_TRUE(m.windows.highscore.exit_mode);
    EXPECT_FALSE(m.windows.entername.open);
  }
  // Here the character beyond Latin-1 becomes "?" and the tab becomes a space.
  EXPECT_EQ(storable_name(QStringLiteral("\u4E2D\tX")), QStringLiteral("? X"));
}

TEST_F(HighScoresTest, AnOpenViewerSwitchesToExitMode) {
  open_high_scores(m);
  m.state.exit_pending = 1;
  m.state.final_score = 5;
  open_name_entry(m);
  EXPECT_EQ(m.windows.entername.label3, QStringLiteral("You Won \u00A35.00"));
  accept_name(m, QStringLiteral("ZED"));
  EXPECT_TRUE(m.windows.highscore.exit_mode);
  // The viewer that was already open switches to exit mode with back disabled and shows ZED first;
  // closing it then ends the program once.
  EXPECT_FALSE(m.windows.highscore.back_enabled);
  EXPECT_EQ(row(1).left(6), QStringLiteral("1. ZED"));
  highscore_closed(m);
  EXPECT_EQ(out.program_ends, 1);
}

}  // namespace
}  // namespace zorvane
