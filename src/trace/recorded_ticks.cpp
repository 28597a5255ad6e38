#include "trace/recorded_ticks.h"

namespace zorvane::trace {

RecordedTicks::RecordedTicks(const QString& path) : path_(path), opened_(open_regular_file(path)) {
  if (opened_.status == StoredBytes::Status::missing) return;
  if (opened_.status != StoredBytes::Status::present) {
    fault_ = QStringLiteral("cannot read %1: %2").arg(path_, opened_.error);
  } else if (opened_.size > kMostTicksBytes) {
    fault_ = QStringLiteral("%1 is longer than %2 bytes").arg(path_).arg(kMostTicksBytes);
  }
}

std::optional<QString> RecordedTicks::fault() const {
  if (fault_.isEmpty()) return std::nullopt;
  return fault_;
}

std::optional<QString> RecordedTicks::next() {
  if (!fault_.isEmpty()) return std::nullopt;
  if (!opened_.file) return QString();
  ++line_;
  // One byte past the bound tells a line that goes on from one that ends.
  const QByteArray read = opened_.file->readLine(kMostTickLineBytes + 2);
  if (opened_.file->error() != QFileDevice::NoError) {
    fault_ = QStringLiteral("cannot read %1: %2").arg(path_, opened_.file->errorString());
    return std::nullopt;
  }
  // The file may have grown since it was opened; what lies past the bound
  // is never read.
  if (opened_.file->pos() > kMostTicksBytes) {
    fault_ = QStringLiteral("%1 is longer than %2 bytes").arg(path_).arg(kMostTicksBytes);
    return std::nullopt;
  }
  QByteArray line = read;
  if (line.endsWith('\n')) line.chop(1);
  if (line.size() > kMostTickLineBytes) {
    fault_ = QStringLiteral("%1, line %2 is longer than %3 bytes")
                 .arg(path_)
                 .arg(line_)
                 .arg(kMostTickLineBytes);
    return std::nullopt;
  }
  return QString::fromUtf8(line).trimmed();
}

}  // namespace zorvane::trace
