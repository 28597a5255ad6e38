#pragma once

#include <QIcon>
#include <QPixmap>

namespace zorvane::ui {

// The program's icon, the same picture the desktop shows for it. It is
// drawn from its SVG only when a size is asked for, so it costs nothing
// before the first window is on the screen.
QIcon program_icon();
// The same picture for a label `logical` pixels square on a screen of the
// given pixel ratio.
QPixmap program_picture(int logical, double device_pixel_ratio);

}  // namespace zorvane::ui
