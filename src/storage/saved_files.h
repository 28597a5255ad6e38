#pragma once

#include "storage/game_file.h"
#include "storage/high_score_file.h"

namespace zorvane {

struct Machine;

struct SavedValues {
  GameData game;
  HighScoreTable scores;
};

// Reads game.dat and hscore.dat through the machine's storage. A missing
// file gives fresh values. A damaged or unreadable one is moved aside, kept
// for the player, gives fresh values, and the player hears of it in one
// message, so nothing they earned disappears without a word.
SavedValues read_saved_files(Machine& m);

}  // namespace zorvane
