#include "storage/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <cerrno>
#include <optional>
#include <utility>

#include "storage/file_kind.h"

namespace zorvane {

namespace {

// The most of the file read back for the holder's name; a line this
// program writes is far shorter.
constexpr qsizetype kMostHolderBytes = 256;

// Closes a descriptor on every way out but the one that keeps it.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

QString system_reason(int error) {
  return qt_error_string(error);
}

FolderUse unwritable(const QString& folder, const QString& why) {
  return {FolderUse::Kind::unwritable, QStringLiteral("the folder %1 cannot be written to (%2)")
                                           .arg(QDir::toNativeSeparators(folder), why)};
}

// "zorvane-sim, process 4242 on deskpc": who holds the lock, in the
// words the second copy shows.
QByteArray holder_line() {
  const QString program = QCoreApplication::applicationName();
  const QString process =
      QStringLiteral("process %1 on %2").arg(::getpid()).arg(QSysInfo::machineHostName());
  return (program.isEmpty() ? process : program + QStringLiteral(", ") + process).toUtf8() + '\n';
}

// The holder's line as the file gives it, or nothing when the file holds
// anything else: the lock never depends on it, and a message never shows
// bytes that could be anything.
std::optional<QString> holder_of(int fd) {
  char bytes[kMostHolderBytes];
  const ssize_t got = ::pread(fd, bytes, sizeof bytes, 0);
  if (got <= 0) return std::nullopt;
  const QByteArray read(bytes, got);
  const qsizetype end = read.indexOf('\n');
  if (end <= 0) return std::nullopt;
  const QByteArray line = read.left(end);
  for (const char c : line) {
    if (c < 0x20 || c == 0x7f) return std::nullopt;
  }
  const QString text = QString::fromUtf8(line);
  if (text.contains(QChar::ReplacementCharacter)) return std::nullopt;
  return text;
}

// The error of the first write that failed, or nothing once all of
// `bytes` are in the file.
std::optional<int> write_all(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.constData() + done,
                               static_cast<size_t>(bytes.size() - done), static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    done += n;
  }
  return std::nullopt;
}

int lock_without_waiting(int fd) {
  int result = 0;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : errno;
}

}  // namespace

QString data_folder_lock_name() {
  return QStringLiteral("zorvane.lock");
}

DataFolderLock::DataFolderLock(const QString& folder) : folder_(folder) {}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

FolderUse DataFolderLock::claim() {
  if (fd_ >= 0) return {};
  const QString name = data_folder_lock_name();
  // Without following a link, so the lock never reaches outside the
  // folder, and without waiting, so a FIFO in its place cannot hold the
  // start.
  const QByteArray path = QFile::encodeName(QDir(folder_).filePath(name));
  Descriptor file(
      ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
  if (file.get() < 0) {
    const int error = errno;
    if (error == ELOOP) return unwritable(folder_, name + QStringLiteral(" is a symbolic link"));
    return unwritable(folder_, system_reason(error));
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return unwritable(folder_, system_reason(errno));
  if (!S_ISREG(info.st_mode)) {
    return unwritable(folder_, QStringLiteral("%1 is %2, not a regular file")
                                   .arg(name, QLatin1String(file_kind(info.st_mode))));
  }
  // The holder's line goes into the file; another name for the same file
  // would have this program write into a file that is not the lock's.
  if (info.st_nlink != 1) {
    return unwritable(folder_, QStringLiteral("%1 has other names as well").arg(name));
  }
  if (const int error = lock_without_waiting(file.get()); error != 0) {
    if (error == EWOULDBLOCK) {
      const std::optional<QString> holder = holder_of(file.get());
      return {FolderUse::Kind::in_use,
              QStringLiteral("another copy of the game is using the folder %1%2")
                  .arg(QDir::toNativeSeparators(folder_),
                       holder ? QStringLiteral(" (%1)").arg(*holder) : QString())};
    }
    return unwritable(folder_,
                      QStringLiteral("%1 cannot be locked: %2").arg(name, system_reason(error)));
  }
  // Writing the holder's line also finds a folder that takes no more
  // bytes (a full disc) before anything is played that could not be saved.
  const QByteArray holder = holder_line();
  if (::ftruncate(file.get(), 0) != 0) return unwritable(folder_, system_reason(errno));
  if (const std::optional<int> error = write_all(file.get(), holder)) {
    return unwritable(folder_, system_reason(*error));
  }
  fd_ = file.release();
  return {};
}

}  // namespace zorvane
