#pragma once

namespace zorvane::ui {

// The cabinet is painted as one picture; assistive technology (a screen
// reader on the desktop's accessibility bus) sees it through these
// interfaces as what a player sees: the display as text, the lamps as
// readings, and the buttons as push buttons that do what a click does.
// Installing twice is harmless.
void install_cabinet_accessibility();

}  // namespace zorvane::ui
