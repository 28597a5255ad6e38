/*
 * Keeps the high-score table and its window. The table is sorted in the machine state, turned into
 * one text row per rank, and each row is then drawn as display cells. Opening the window runs
 * these steps in that order. It may also switch to exit mode, where only Exit Game is enabled and
 * the machine window is hidden. The button handlers check the window's enabled flags, and Exit
 * Game writes the file before the program ends.
 */
#include "windows/high_scores.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "core/machine.h"
#include "money/currency.h"
#include "presentation/display.h"
#include "storage/high_score_file.h"

namespace zorvane {

namespace {

void draw_all_rows(Machine& m) {
  for (int row = 1; row <= kHighScoreRows; ++row) draw_high_score_row(m, row);
  // One window_changed call follows the whole batch of rows, not one per row.
  m.out.window_changed(SideWindow::Highscore);
}

void enter_exit_mode(Machine& m) {
  HighscoreWindow& w = m.windows.highscore;
  w.exit_mode = true;
  w.exit_enabled = true;
  w.reset_enabled = false;
  w.back_enabled = false;
  // In exit mode the table is all that is left on screen.
  m.out.hide_machine_window();
}

}  // namespace

void sort_high_scores(Machine& m) {
  MachineState& s = m.state;
  // A stable sort gives what the machine's bubble sort gives on every table
  // it can produce, and also puts a hand-edited table fully in order.
  std::array<std::size_t, kHighScoreEntries> order{};
  // Indices are sorted rather than entries, so each name follows its value. For example, values
  // {5, 9, 5} give the order {1, 0, 2}, and the two 5s keep their order.
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&s](std::size_t a, std::size_t b) {
    return s.hiscore_value[a] > s.hiscore_value[b];
  });
  // Copies are taken before writing back, because rewriting in place would read entries that have
  // already been overwritten.
  const auto values = s.hiscore_value;
  const auto names = s.hiscore_name;
  for (std::size_t i = 0; i < order.size(); ++i) {
    s.hiscore_value[i] = values[order[i]];
    s.hiscore_name[i] = names[order[i]];
  }
}

void build_high_score_rows(Machine& m) {
  const MachineState& s = m.state;
  for (int k = 1; k <= kHighScoreRows; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    // "10" has one more digit than the other ranks, so one less space keeps the values in one
    // column: "9. " plus 4 spaces against "10. " plus 3.
    const QString gap(k == 10 ? 3 : 4, u' ');
    m.windows.highscore.rows[i] = QString::number(k) + QStringLiteral(". ") + s.hiscore_name[i] +
                                  gap + format_money(m.config.locale, s.hiscore_value[i]);
  }
}

void draw_high_score_row(Machine& m, int row) {
  // A row outside 1 to kHighScoreRows is ignored.
  if (row < 1 || row > kHighScoreRows) return;
  const auto i = static_cast<std::size_t>(row - 1);
  auto& cells = m.windows.highscore.cells[i];
  // Cells are cleared first, so a shorter row leaves no trace of an older, longer one.
  cells.fill(Image::none);
  const QString& text = m.windows.highscore.rows[i];
  // Text past kDisplayWidth is cut off. Characters that display_image has no image for stay blank.
  const qsizetype shown = std::min<qsizetype>(text.size(), kDisplayWidth);
  for (qsizetype c = 0; c < shown; ++c) {
    if (const std::optional<Image> image = display_image(text.at(c))) {
      cells[static_cast<std::size_t>(c)] = *image;
    }
  }
}

void open_high_scores(Machine& m) {
  HighscoreWindow& w = m.windows.highscore;
  if (!w.open) {
    // A window that is not yet open starts from its default state. One already open keeps its
    // state and only changes mode if needed.
    w = HighscoreWindow{};
    w.open = true;
  }
  if (m.state.exit_pending == 1) enter_exit_mode(m);
  // The sort must come before the build, because the rows are made from the sorted state.
  sort_high_scores(m);
  build_high_score_rows(m);
  draw_all_rows(m);
  m.out.show_window(SideWindow::Highscore);
}

void highscore_reset(Machine& m) {
  // Only the state is cleared here; the file is rewritten by Exit Game.
  if (!m.windows.highscore.reset_enabled) return;
  MachineState& s = m.state;
  s.hiscore_value.fill(0);
  s.hiscore_name.fill(QString(kHighScoreNameLength, u' '));
  build_high_score_rows(m);
  draw_all_rows(m);
}

void highscore_back(Machine& m) {
  if (!m.windows.highscore.back_enabled) return;
  m.windows.highscore.open = false;
  m.out.hide_window(SideWindow::Highscore);
}

void highscore_exit_game(Machine& m) {
  if (!m.windows.highscore.exit_enabled) return;
  // The file is written before end_program, so the table is saved before the program ends.
  write_high_score_file(m);
  m.out.end_program();
}

void highscore_closed(Machine& m) {
  if (m.windows.highscore.exit_mode) {
    highscore_exit_game(m);
  } else {
    highscore_back(m);
  }
}

}  // namespace zorvane
