#pragma once

namespace zorvane {

struct Machine;

// Behind the start button and the start key: ends a nudge selection, or
// starts a game.
void press_start(Machine& m);
// A paid game, or the free I LIKE IT spin when one is due.
void start_game(Machine& m);
// The pause before the I LIKE IT spin.
void start_spin_in_Timer(Machine& m);
// Sets up the I LIKE IT spin: the odd reel of a like pair takes the pair's
// symbol and turns.
void spin_pair(Machine& m);

}  // namespace zorvane
