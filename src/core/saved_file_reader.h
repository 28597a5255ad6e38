#pragma once

#include <QString>

#include "core/storage.h"

namespace zorvane {

// Reads a saved file from disk, never more than a saved file may hold plus
// one byte, so a longer one reads as damaged instead of filling memory. Only
// a regular file is read, or a link to one; a FIFO, device or socket in its
// place is reported as not a file without waiting on it.
StoredBytes read_saved_file(const QString& path);

}  // namespace zorvane
