#pragma once

#include <QString>
#include <QStringList>

namespace zorvane::sim {

// `zorvane-sim script`: the arguments as the program got them, "script"
// first after the program's name; `installed_files` is where an installation
// keeps the shipped files, from the program's folder. Returns the run's exit
// code, or 2 for a bad option or a file that cannot be read or written.
int run_script(const QStringList& arguments, const QString& installed_files);

}  // namespace zorvane::sim
