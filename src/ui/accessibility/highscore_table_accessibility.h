#pragma once

#include <QString>

namespace zorvane {
struct Machine;
}

namespace zorvane::ui {

// The high-score rows are painted in display cells; a screen reader reads
// them as a table of place, name and score. Installing twice is harmless.
void install_highscore_table_accessibility();

inline constexpr int kHighscoreTableColumns = 3;

// The text of one cell: row 0 to 9, column place, name or score.
QString highscore_cell_text(const Machine& m, int row, int column);
QString highscore_column_title(int column);

}  // namespace zorvane::ui
