/*
 * Opens the report's QSaveFile before play and later hands the whole report to commit_whole_file,
 * prefixing any failure message with "cannot write".
 */
#include "sim/play/reports/report_file.h"

#include "storage/whole_file_write.h"

namespace zorvane::sim {

std::optional<QString> ReportFile::open(const QString& path) {
  file_.setFileName(path);
  if (file_.open(QIODevice::WriteOnly)) return std::nullopt;
  return QStringLiteral("cannot write %1: %2").arg(path, file_.errorString());
}

std::optional<QString> ReportFile::put(const std::string& text) {
  if (const std::optional<QString> error =
          commit_whole_file(file_, QByteArray::fromStdString(text))) {
    return QStringLiteral("cannot write %1").arg(*error);
  }
  return std::nullopt;
}

}  // namespace zorvane::sim
