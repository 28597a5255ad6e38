#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "storage/saved_file_reader.h"

namespace zorvane::trace {

// A recording's ticks file may come from anyone: it is read a line at a
// time, never more than these bounds. A tick line is some forty bytes; a
// recording of a day of the machine's time holds a few million of them.
inline constexpr qint64 kMostTicksBytes = qint64{256} * 1024 * 1024;
inline constexpr qsizetype kMostTickLineBytes = 1024;

// The ticks file of a recording, opened as a saved file is opened (a regular
// file only, without waiting on it) and read line by line.
class RecordedTicks {
 public:
  explicit RecordedTicks(const QString& path);

  // A recording without its ticks is checked at its end only.
  bool present() const { return opened_.status != StoredBytes::Status::missing; }
  // Why the ticks cannot be read, or nothing.
  std::optional<QString> fault() const;

  // The next tick line, without its line break; an empty text past the
  // last one. Nothing when the line cannot be read or is too long, with
  // the reason in `fault`.
  std::optional<QString> next();

 private:
  QString path_;
  OpenedFile opened_;
  qint64 line_ = 0;
  QString fault_;
};

}  // namespace zorvane::trace
