#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <optional>

#include "core/controls.h"

#include "core/images.h"
#include "text/display_line.h"

namespace zorvane {

struct Machine;

inline constexpr int kDisplayWidth = 26;

// Draws `display_text` into the 26 cells, padding the text first. A character
// the display does not know leaves its cell as it was. Draws nothing while
// the display is not watched.
void refresh_display(Machine& m);

// Empties `display_text` for a new text written in the room it already has:
// the credit line and the payout's slide are built anew on most ticks of a
// long run.
QString& clear_display_text(Machine& m);

// Puts `line` in `display_text` in one copy, padded as the refresh pads it,
// and refreshes the display.
void show_display_line(Machine& m, DisplayLine& line);

// Puts `text` in `display_text` and refreshes the display; nothing while
// the display is not watched.
void show_text(Machine& m, QStringView text);

// Whether the display takes a new text now; while it is dark it takes
// none, and notes that `display_text` is behind.
bool display_takes_text(Machine& m);

// Shows the line `compose(DisplayLine&)` puts together, as
// show_display_line; while the display is not watched the line is not even
// put together, as its money texts are most of a payout's tick.
template <class Compose>
void show_composed(Machine& m, Compose&& compose) {
  if (!display_takes_text(m)) return;
  DisplayLine line;
  compose(line);
  show_display_line(m, line);
}

// Darkens the display of a machine whose images nobody takes for a while,
// and lights it again. A display lit again shows what a display lit all
// along shows once every cell has been drawn since, from a text put
// together since (display_caught_up): before, a cell may still hold a
// picture from the dark, where the character now in it is one the display
// cannot draw and so leaves the cell as it was.
void darken_display(Machine& m);
void light_display(Machine& m);
bool display_caught_up(const Machine& m);

// The picture of a display character, if the display knows it.
std::optional<Image> display_image(QChar c);
// The character a cell picture stands for: capitals for letters, a space for
// a blank or never-drawn cell. Used to read the display back.
QChar display_char(Image image);
// The 26 cells read back as text.
QString shown_text(const std::array<Image, kDisplayCells>& cells);

}  // namespace zorvane
