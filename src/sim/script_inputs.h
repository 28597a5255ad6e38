#pragma once

#include "sim/script_parser.h"

namespace zorvane {
struct Machine;
}

namespace zorvane::sim {

// Gives the machine the player's input a command stands for (click, key,
// menu, button, name, type, close), as every driver of a script does; false,
// doing nothing, for a command that is not an input. An input that cannot
// be given (a button of a window that is not open) throws a ScriptError
// with the reason.
bool perform_input(Machine& m, const Command& command);

}  // namespace zorvane::sim
