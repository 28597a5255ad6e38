#include "storage/saved_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "storage/file_kind.h"
#include "storage/saved_fields.h"

namespace zorvane {

namespace {

OpenedFile unopened(StoredBytes::Status status, const QString& error) {
  return {status, nullptr, 0, error};
}

}  // namespace

OpenedFile open_regular_file(const QString& path) {
  // Opening without waiting, so a FIFO with no writer cannot hold the
  // program; the type is then taken from what was opened, not from a look
  // at the name that something could change in between.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return unopened(StoredBytes::Status::missing, {});
    return unopened(StoredBytes::Status::unreadable, qt_error_string(errno));
  }
  auto file = std::make_unique<QFile>();
  if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    const QString error = file->errorString();
    ::close(fd);
    return unopened(StoredBytes::Status::unreadable, error);
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0)
    return unopened(StoredBytes::Status::unreadable, qt_error_string(errno));
  if (!S_ISREG(info.st_mode)) {
    const QString error =
        QStringLiteral("it is %1, not a regular file").arg(QLatin1String(file_kind(info.st_mode)));
    // A folder is moved aside like any file that cannot be read; the others
    // are left for whoever made them.
    if (S_ISDIR(info.st_mode)) return unopened(StoredBytes::Status::unreadable, error);
    return unopened(StoredBytes::Status::not_a_file, error);
  }
  return {StoredBytes::Status::present, std::move(file), static_cast<qint64>(info.st_size), {}};
}

StoredBytes read_bounded_file(const QString& path, qsizetype most_bytes) {
  OpenedFile opened = open_regular_file(path);
  if (opened.status != StoredBytes::Status::present) return {opened.status, {}, opened.error};
  QByteArray bytes = opened.file->read(most_bytes + 1);
  if (opened.file->error() != QFileDevice::NoError) {
    return {StoredBytes::Status::unreadable, {}, opened.file->errorString()};
  }
  return {StoredBytes::Status::present, std::move(bytes), {}};
}

StoredBytes read_saved_file(const QString& path) {
  return read_bounded_file(path, kMostFileBytes);
}

}  // namespace zorvane
