#include "core/saved_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "core/file_kind.h"
#include "core/saved_fields.h"

namespace zorvane {

namespace {

StoredBytes unreadable(const QString& error) {
  return {StoredBytes::Status::unreadable, {}, error};
}

}  // namespace

StoredBytes read_saved_file(const QString& path) {
  // Opening without waiting, so a FIFO with no writer cannot hold the
  // program; the type is then taken from what was opened, not from a look
  // at the name that something could change in between.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {StoredBytes::Status::missing, {}, {}};
    return unreadable(qt_error_string(errno));
  }
  QFile f;
  if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    const QString error = f.errorString();
    ::close(fd);
    return unreadable(error);
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) return unreadable(qt_error_string(errno));
  if (!S_ISREG(info.st_mode)) {
    const QString error =
        QStringLiteral("it is %1, not a regular file").arg(QLatin1String(file_kind(info.st_mode)));
    // A folder is moved aside like any file that cannot be read; the others
    // are left for whoever made them.
    if (S_ISDIR(info.st_mode)) return unreadable(error);
    return {StoredBytes::Status::not_a_file, {}, error};
  }
  QByteArray bytes = f.read(kMostFileBytes + 1);
  if (f.error() != QFileDevice::NoError) return unreadable(f.errorString());
  return {StoredBytes::Status::present, std::move(bytes), {}};
}

}  // namespace zorvane
