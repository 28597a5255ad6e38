#pragma once

#include <QString>
#include <algorithm>
#include <array>
#include <string_view>

#include "core/controls.h"
#include "core/images.h"

namespace zorvane {

// What the statistics window shows, box by box.
struct StatisticsWindow {
  bool open = false;
  QString moneyin = QStringLiteral(" ");
  QString moneyout = QStringLiteral(" ");
  QString pcent = QStringLiteral(" ");
  QString text4 = QStringLiteral(" 80.00%");
  QString difference = QStringLiteral(" ");
  QString text1 = QStringLiteral(" ");
  QString text2 = QStringLiteral(" ");
  QString text3 = QStringLiteral(" ");
  QString text5 = QStringLiteral(" ");
  QString text6 = QStringLiteral(" ");
};

// One box of the statistics window, once: its control name, the text it
// holds, its label, and its place in the window's two columns of five.
struct StatisticsBox {
  std::string_view name;
  QString StatisticsWindow::*text;
  std::string_view label;
  int column;
  int row;
};

// In the order StatisticsWindow declares them, which a snapshot follows.
inline constexpr std::array<StatisticsBox, 10> kStatisticsBoxes{{
    {"moneyin", &StatisticsWindow::moneyin, "Money In", 0, 0},
    {"moneyout", &StatisticsWindow::moneyout, "Money Out", 0, 1},
    {"pcent", &StatisticsWindow::pcent, "Actual %", 1, 0},
    {"text4", &StatisticsWindow::text4, "Target %", 1, 1},
    {"difference", &StatisticsWindow::difference, "Diff. %", 1, 2},
    {"text1", &StatisticsWindow::text1, "Last Win", 1, 3},
    {"text2", &StatisticsWindow::text2, "Hopper", 0, 3},
    {"text3", &StatisticsWindow::text3, "CashBox", 0, 4},
    {"text5", &StatisticsWindow::text5, "Streak Pot", 1, 4},
    {"text6", &StatisticsWindow::text6, "Drift", 0, 2},
}};

// The boxes as the books are read: down the first column, then the second.
// The window is built and a state dump lists them in this order.
inline constexpr std::array<StatisticsBox, 10> kStatisticsBoxesAsRead = [] {
  std::array<StatisticsBox, 10> read = kStatisticsBoxes;
  std::sort(read.begin(), read.end(), [](const StatisticsBox& a, const StatisticsBox& b) {
    return a.column != b.column ? a.column < b.column : a.row < b.row;
  });
  return read;
}();

inline constexpr int kHighScoreRows = 10;

// The high-score table as its window draws it: ten rows of display cells.
struct HighscoreWindow {
  bool open = false;
  // After a new high score has been named the table is shown to end the
  // game: only "Exit Game" can be pressed.
  bool exit_mode = false;
  std::array<QString, kHighScoreRows> rows{};
  std::array<std::array<Image, kDisplayCells>, kHighScoreRows> cells{};
  bool reset_enabled = true;  // Command1
  bool back_enabled = true;   // Command2
  bool exit_enabled = false;  // Command3
};

struct NameEntryWindow {
  bool open = false;
  QString label3;
  // The name box starts with one space, as the player finds it.
  QString text1 = QStringLiteral(" ");
};

struct AboutWindow {
  bool open = false;
};

// The windows beside the machine window, as far as the machine's rules know
// them; the shell draws them from here.
struct SideWindows {
  StatisticsWindow statistics;
  HighscoreWindow highscore;
  NameEntryWindow entername;
  AboutWindow about;
};

}  // namespace zorvane
