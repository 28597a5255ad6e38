#pragma once

namespace zorvane {

struct Machine;
struct GameData;
struct HighScoreTable;

// The machine window's load: its pictures, the starting balances, the saved
// values (read and checked by the caller), the reels and option marks, and
// then the boot show.
void Form_Load(Machine& m, const GameData& game, const HighScoreTable& scores);

}  // namespace zorvane
