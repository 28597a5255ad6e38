#pragma once

#include <QString>
#include <cstdint>

#include "storage/data_folder.h"
#include "storage/shipped_files.h"

namespace zorvane::trace {

// What the window and the simulator read from their command lines alike:
// where the randomness starts, which money format, where the player's files
// are.

// The seed of a run given no --seed: the wall clock, so that two runs differ.
uint64_t clock_seed();

// QLocale turns a name it does not know into the C locale; "C" and "POSIX"
// name it on purpose.
bool is_known_locale(const QString& name);

// The places the player's files are looked for, first to last: the folder
// the command line chose, ZORVANE_DATA_DIR, the program's own folder unless
// it is an installation's (that folder belongs to the system even when root
// could write to it), and the per-user folder.
DataFolderSources data_folder_sources(const QString& chosen, const QString& program_dir,
                                      const ShippedFiles& shipped);

}  // namespace zorvane::trace
