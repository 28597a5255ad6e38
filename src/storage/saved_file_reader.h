#pragma once

#include <QFile>
#include <QString>
#include <memory>

#include "storage/storage.h"

namespace zorvane {

// A file opened as a saved file is opened: without waiting, and only when
// it is a regular file or a link to one.
struct OpenedFile {
  // present: `file` is open for reading and `size` is its length; missing,
  // unreadable or not_a_file as for StoredBytes, with the reason in `error`.
  StoredBytes::Status status = StoredBytes::Status::missing;
  std::unique_ptr<QFile> file;
  qint64 size = 0;
  QString error;
};
OpenedFile open_regular_file(const QString& path);

// Reads a file from disk, never more than `most_bytes` plus one byte, so a
// longer one shows as too long instead of filling memory. Only a regular
// file is read, or a link to one; a FIFO, device or socket in its place is
// reported as not a file without waiting on it.
StoredBytes read_bounded_file(const QString& path, qsizetype most_bytes);

// A saved file read so: never more than a saved file may hold plus one byte,
// so a longer one reads as damaged.
StoredBytes read_saved_file(const QString& path);

}  // namespace zorvane
