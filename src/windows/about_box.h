#pragma once

#include <QString>

namespace zorvane {

struct Machine;

// The about box's texts; its version is the program file's, not the one the
// boot message shows.
struct AboutTexts {
  QString caption;
  QString title;
  QString version;
  QString description;
  QString disclaimer;
};
AboutTexts about_texts();

// "About": opens the about box, or shows the one already open.
void aboutdial_Click(Machine& m);
// "OK", Enter or Escape.
void about_ok(Machine& m);

}  // namespace zorvane
