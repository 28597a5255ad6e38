#pragma once

#include <QString>
#include <array>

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
