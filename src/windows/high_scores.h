#pragma once

#include <QString>

namespace zorvane {

struct Machine;

// Orders the table biggest first, moving each name with its value; equal
// values keep their order.
void sort_high_scores(Machine& m);
// "1. NAME        £12.50": rank, name, then the value; row 10 has one space
// less so the values line up.
void build_high_score_rows(Machine& m);
// One row (1 to 10) in display cells; the text is not padded.
void draw_high_score_row(Machine& m, int row);

// Opens the high-score window: as a viewer, or in exit mode once the game is
// being left. A viewer already open is switched over and redrawn.
void open_high_scores(Machine& m);
// "Reset" (Command1): an empty table, written at the next exit.
void highscore_reset(Machine& m);
// "Back" (Command2).
void highscore_back(Machine& m);
// "Exit Game" (Command3): writes the table and ends the program.
void highscore_exit_game(Machine& m);
// The window's frame was closed: in exit mode that is leaving the game,
// otherwise the same as "Back".
void highscore_closed(Machine& m);

}  // namespace zorvane
