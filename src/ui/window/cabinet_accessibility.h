#pragma once

#include "core/controls.h"

namespace zorvane::ui {

class MachineView;

// The cabinet is painted as one picture; assistive technology (a screen
// reader on the desktop's accessibility bus) sees it through these
// interfaces as what a player sees: the display as text, the lamps as
// readings, and the buttons as push buttons that do what a click does.
// Installing twice is harmless.
void install_cabinet_accessibility();

// Tell the readers of the bus what changed on the face. Nothing happens
// while no reader listens.
void tell_control_changed(MachineView& view, Control c);
void tell_display_changed(MachineView& view);

}  // namespace zorvane::ui
