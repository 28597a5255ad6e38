/*
 * Supplies the about box's texts, and opens and closes the box by setting its open flag and
 * telling the outputs to show or hide it.
 */
#include "windows/about_box.h"

#include "core/machine.h"

namespace zorvane {

AboutTexts about_texts() {
  return {
      QStringLiteral("About Zorvane"),
      QStringLiteral("Zorvane"),
      QStringLiteral("Version " ZORVANE_VERSION),
      QStringLiteral("Zorvane is based on a UK-style fruit machine of the kind commonly found "
                     "in arcades and bingo halls."),
      QStringLiteral("Zorvane is a game of amusement played for fun only: no money is staked "
                     "or paid, and its books are the simulator's own."),
  };
}

void aboutdial_Click(Machine& m) {
  m.windows.about.open = true;
  m.out.show_window(SideWindow::frmAbout);
}

void about_ok(Machine& m) {
  m.windows.about.open = false;
  m.out.hide_window(SideWindow::frmAbout);
}

}  // namespace zorvane
