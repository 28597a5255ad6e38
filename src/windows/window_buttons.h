#pragma once

#include <optional>
#include <string_view>

#include "core/outputs.h"

namespace zorvane {

struct Machine;

enum class ButtonPress { pressed, disabled, unknown_button, window_closed };

// A command button of a side window by its control name: "Command1" and
// "Command2" of Statistics (Back, Reset); "Command1" to "Command3" of
// Highscore (Reset, Back, Exit Game); "Command1" of Entername (Enter Name,
// with the name box as it stands); "cmdOK" of frmAbout.
ButtonPress press_window_button(Machine& m, SideWindow window, std::string_view control);

bool is_side_window_open(const Machine& m, SideWindow window);

// Closing a side window through its frame: Back for Statistics and
// frmAbout; for Highscore Back, or the end of the game in exit mode; for
// Entername "Enter Name" with the box as it stands, since the winnings must
// not be lost. False when the window is not open.
bool close_side_window(Machine& m, SideWindow window);

std::optional<SideWindow> side_window_by_name(std::string_view name);

}  // namespace zorvane
