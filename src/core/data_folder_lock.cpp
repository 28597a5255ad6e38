#include "core/data_folder_lock.h"

#include <QDir>
#include <QTemporaryFile>

namespace zorvane {

namespace {

// The lock says only that it could not be made; a file of our own, with a
// byte in it as the lock has, says why.
QString why_not_writable(const QString& folder) {
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("zorvane-probe-XXXXXX")));
  if (probe.open() && probe.write("0", 1) == 1 && probe.flush()) {
    return QStringLiteral("the lock file cannot be made");
  }
  return probe.errorString();
}

}  // namespace

QString data_folder_lock_name() {
  return QStringLiteral("zorvane.lock");
}

DataFolderLock::DataFolderLock(const QString& folder)
    : folder_(folder), lock_(QDir(folder).filePath(data_folder_lock_name())) {
  lock_.setStaleLockTime(0);
}

FolderUse DataFolderLock::claim() {
  if (lock_.isLocked() || lock_.tryLock(0)) return {};
  if (lock_.error() == QLockFile::LockFailedError) {
    qint64 pid = 0;
    QString host;
    QString program;
    const QString holder =
        lock_.getLockInfo(&pid, &host, &program)
            ? QStringLiteral(" (%1, process %2 on %3)").arg(program).arg(pid).arg(host)
            : QString();
    return {FolderUse::Kind::in_use,
            QStringLiteral("another copy of the game is using the folder %1%2")
                .arg(QDir::toNativeSeparators(folder_), holder)};
  }
  return {FolderUse::Kind::unwritable,
          QStringLiteral("the folder %1 cannot be written to (%2)")
              .arg(QDir::toNativeSeparators(folder_), why_not_writable(folder_))};
}

}  // namespace zorvane
