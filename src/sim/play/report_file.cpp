/*
 * Opens a QSaveFile for a report, then writes the text and commits it in put, so the target path
 * is replaced only once every byte is written; both calls return an empty optional on success,
 * else a message.
 */
#include "sim/play/report_file.h"

namespace zorvane::sim {

std::optional<QString> ReportFile::open(const QString& path) {
  file_.setFileName(path);
  if (file_.open(QIODevice::WriteOnly)) return std::nullopt;
  return QStringLiteral("cannot write %1: %2").arg(path, file_.errorString());
}

std::optional<QString> ReportFile::put(const std::string& text) {
  const auto size = static_cast<qint64>(text.size());
  if (file_.write(text.data(), size) != size || !file_.commit()) {
    // The message is built before cancelWriting, so it reports the failed write or commit and
    // names the path.
    const QString error =
        QStringLiteral("cannot write %1: %2").arg(file_.fileName(), file_.errorString());
    file_.cancelWriting();
    return error;
  }
  return std::nullopt;
}

}  // namespace zorvane::sim
