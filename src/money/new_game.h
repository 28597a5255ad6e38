#pragma once

namespace zorvane {

struct Machine;

// A fresh game: 20 credits and an empty bank. The books, the reels and any
// running sequence are left as they are.
void new_game(Machine& m);

}  // namespace zorvane
