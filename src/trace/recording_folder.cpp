/*
 * Handles the files of a recording folder and holds disc room ahead of time. The name list fixes
 * which files count as a recording's; `recording_files_in` finds them, links included, and
 * `remove_recording` deletes only those. `hold_disc_room` opens a file with no name in the folder,
 * fills it with zeros and syncs it. It then hands the descriptor to `DiscRoom`, which closes it on
 * release, destruction or move-assignment.
 */
#include "trace/recording_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <string_view>

#include "storage/storage.h"
#include "trace/recorder.h"

namespace zorvane::trace {

namespace {

QString word(std::string_view s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// A file in `folder` that has no name from the start where the file system
// allows it; elsewhere a named one that loses its name at once.
int open_nameless(const QString& folder) {
  // encodeName turns the folder into the file system's own encoding of names.
  const QByteArray path = QFile::encodeName(folder);
  const int fd = ::open(path.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  // The named fallback is tried only when the file system lacks O_TMPFILE (EOPNOTSUPP) or the
  // kernel lacks it (EISDIR); any other failure is returned with its errno.
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return fd;
  QByteArray name =
      QFile::encodeName(QDir(folder).filePath(QStringLiteral(".zorvane-room-XXXXXX")));
  // mkostemp fills in the XXXXXX and creates the file with mode 0600.
  const int named = ::mkostemp(name.data(), O_CLOEXEC);
  // The name is removed at once, and the descriptor keeps the room. If unlink fails, the
  // descriptor is closed and errno restored, so the caller sees why unlink failed rather than
  // anything close set.
  if (named >= 0 && ::unlink(name.constData()) != 0) {
    const int error = errno;
    ::close(named);
    errno = error;
    return -1;
  }
  return named;
}

// Every byte written, however the writes split.
bool write_all(int fd, int64_t bytes) {
  // One static 64 KiB block of zeros is reused; kRecordingRoom, 1 MiB, takes 16 writes when each
  // write takes the whole block.
  static const QByteArray block(64 * 1024, '\0');
  while (bytes > 0) {
    const auto size = static_cast<size_t>(std::min<int64_t>(bytes, block.size()));
    const ssize_t written = ::write(fd, block.constData(), size);
    // A write cut short by a signal is retried.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write of zero bytes is reported as a full disc so that errno gives a reason.
      if (written == 0) errno = ENOSPC;
      return false;
    }
    bytes -= written;
  }
  return true;
}

}  // namespace

QStringList recording_file_names() {
  return {word(kRecordingScript),
          word(kStartSnapshot),
          word(kEndSnapshot),
          word(kRecordedTicks),
          saved_file_name(SavedFile::game),
          saved_file_name(SavedFile::high_scores)};
}

QStringList recording_files_in(const QString& folder) {
  const QDir dir(folder);
  QStringList present;
  for (const QString& name : recording_file_names()) {
    // A link counts as what it is, whether or not it leads anywhere.
    if (QFileInfo(dir.filePath(name)).exists() || QFileInfo(dir.filePath(name)).isSymLink()) {
      present << name;
    }
  }
  return present;
}

bool only_saved_file_copies(const QStringList& names) {
  // An empty list is not taken for saved-file copies.
  return !names.isEmpty() && std::all_of(names.begin(), names.end(), [](const QString& name) {
    return name == saved_file_name(SavedFile::game) ||
           name == saved_file_name(SavedFile::high_scores);
  });
}

std::optional<QString> remove_recording(const QString& folder) {
  for (const QString& name : recording_files_in(folder)) {
    QFile file(QDir(folder).filePath(name));
    // Removal stops at the first failure, and the files removed before it stay removed.
    if (!file.remove()) {
      return QStringLiteral("cannot remove %1: %2").arg(file.fileName(), file.errorString());
    }
  }
  return std::nullopt;
}

DiscRoom& DiscRoom::operator=(DiscRoom&& other) noexcept {
  // The guard keeps a self-move from closing its own descriptor; otherwise the old descriptor is
  // released first so it is not leaked.
  if (this != &other) {
    release();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

void DiscRoom::release() {
  if (fd_ >= 0) ::close(fd_);
  // Resetting to -1 makes a second release, or the destructor, close nothing.
  fd_ = -1;
}

std::variant<DiscRoom, QString> hold_disc_room(const QString& folder, int64_t bytes) {
  const int fd = open_nameless(folder);
  if (fd < 0) return qt_error_string(errno);
  // The room owns the descriptor before the writes, so on the failure paths its destructor closes
  // it. errno is read while the return value is built, before that close runs.
  DiscRoom room(fd);
  // A delayed allocation meets a full disc only at the sync.
  if (!write_all(fd, bytes) || ::fsync(fd) != 0) return qt_error_string(errno);
  return room;
}

}  // namespace zorvane::trace
