#pragma once

#include <QSaveFile>
#include <QString>
#include <optional>
#include <string>

namespace zorvane::sim {

// A file a run writes its report to. It is opened before the first game, so
// a path that cannot be written is told before hours of play rather than
// after; the file already there is replaced only when the report is written
// whole, and stays as it was when the run fails.
class ReportFile {
 public:
  // Why `path` cannot be written, or nothing when the file is ready.
  std::optional<QString> open(const QString& path);
  bool is_open() const { return file_.isOpen(); }
  // Writes the whole report and puts it in place; on failure, why.
  std::optional<QString> put(const std::string& text);

 private:
  QSaveFile file_;
};

}  // namespace zorvane::sim
