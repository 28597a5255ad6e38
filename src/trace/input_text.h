#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "machine/player_input.h"
#include "trace/script_words.h"

namespace zorvane::trace {

// A player's input as a line of a script, as recordings hold it and
// `zorvane-sim script` reads it: "click start", "key 49", "menu newgame",
// "button Highscore Command1", name "ANN", type "AN", "close" or
// "close Highscore". Bots' inputs are told this way too.
QString input_text(const PlayerInput& input);

// The input the words of a line stand for; nothing when the line's first
// word is no input's. A ScriptError says why the words of an input are
// wrong.
std::optional<PlayerInput> parse_input(const std::vector<Token>& tokens);

}  // namespace zorvane::trace
