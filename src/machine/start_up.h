#pragma once

namespace zorvane {

struct Machine;
struct GameData;
struct HighScoreTable;
struct SavedValues;

// Every driver starts its machine here. The machine window loads on what the
// saved files hold, and the boot show begins; the splash (or the driver in
// its place) has already set what it sets.
void boot_machine(Machine& m, const SavedValues& saved);
// A driver without the splash window and its wall clock: the machine starts
// as the window loads after the splash, on the files of the machine's
// storage.
void boot_machine(Machine& m);

// The machine window's load: its pictures, the starting balances, the saved
// values (read and checked by the caller), the reels and option marks, and
// then the boot show.
void Form_Load(Machine& m, const GameData& game, const HighScoreTable& scores);

// The boot show: the version message, two spins through the blurred frames
// around the stake and jackpot line, the saved reels, and at last the
// credit line with start enabled. Step k runs on tick k + 1.
void init_timer_Timer(Machine& m);

}  // namespace zorvane
