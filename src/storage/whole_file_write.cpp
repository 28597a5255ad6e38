#include "storage/whole_file_write.h"

#include <unistd.h>

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace zorvane {

std::optional<QString> commit_whole_file(QSaveFile& f, const QByteArray& bytes) {
  const auto failed = [&](const QString& reason) {
    f.cancelWriting();
    return QStringLiteral("%1: %2").arg(f.fileName(), reason);
  };
  // A disc that takes part of a write gives no reason for the rest: the
  // write returns short, or the flush fails, with none. Writing on meets
  // the error itself, and the system's reason with it.
  for (qint64 done = 0; done < bytes.size();) {
    const qint64 written = f.write(bytes.constData() + done, bytes.size() - done);
    if (written <= 0) return failed(f.errorString());
    done += written;
  }
  // Buffered bytes meet a full disc only here; the commit that follows
  // would rename the short file over the good one all the same.
  for (qint64 waiting = f.bytesToWrite(); !f.flush(); waiting = f.bytesToWrite()) {
    if (f.bytesToWrite() >= waiting) return failed(f.errorString());
  }
  if (f.error() != QFileDevice::NoError) return failed(f.errorString());
  if (::fsync(f.handle()) != 0) return failed(qt_error_string(errno));
  if (!f.commit()) return QStringLiteral("%1: %2").arg(f.fileName(), f.errorString());
  return std::nullopt;
}

std::optional<QString> replace_whole_file(const QString& path, const QByteArray& bytes) {
  // The atomic writer would rename its temporary over a FIFO or a device
  // (through a link too, as it writes where a link points): those are left
  // as the player put them.
  if (const QFileInfo target(path); target.exists() && !target.isFile()) {
    return QStringLiteral("%1: it is not a regular file, and is left as it is").arg(path);
  }
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return QStringLiteral("%1: %2").arg(path, f.errorString());
  return commit_whole_file(f, bytes);
}

}  // namespace zorvane
