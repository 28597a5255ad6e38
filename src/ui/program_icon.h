#pragma once

#include <QIcon>
#include <QPixmap>

namespace zorvane::ui {

// The program's icon: the jackpot lamp of the cabinet, at the usual icon
// sizes.
QIcon program_icon();
// The same picture for a label `logical` pixels square on a screen of the
// given pixel ratio.
QPixmap program_picture(int logical, double device_pixel_ratio);

}  // namespace zorvane::ui
