#pragma once

#include <QString>

namespace zorvane {

// Where the files that come with the program (`sounds`, `help`) lie.
struct ShippedFiles {
  QString folder;
  // The program runs from an installation: its own folder belongs to the
  // system, not to the player, so it never holds the saved files, even for
  // a user who could write to it.
  bool installed = false;
};

// A build folder or an unpacked copy keeps the files beside the program; an
// installation keeps them in its share folder, `installed_dir` relative to
// the program's folder. A folder with `sounds` beside the program wins.
// Without either, the program's folder, so sounds are simply not found.
ShippedFiles locate_shipped_files(const QString& program_dir, const QString& installed_dir);

}  // namespace zorvane
