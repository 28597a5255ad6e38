#pragma once

#include "file_contents.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

namespace zorvane::testing {

// A real disc of 16 KiB or `size` (a tmpfs mounted for the test), to see
// what the program does when the disc fills up or turns read-only.
// Mounting needs root; without it `why_not` says why and the test skips.
class SmallDisc {
 public:
  explicit SmallDisc(QByteArray size = "16k") : options_("size=" + size) {
    if (::geteuid() != 0) {
      why_not_ = QStringLiteral("mounting a small disc needs root");
      return;
    }
    if (!dir_.isValid()) {
      why_not_ = QStringLiteral("no temporary folder for the mount");
      return;
    }
    if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0,
                options_.constData()) != 0) {
      why_not_ = QStringLiteral("cannot mount a tmpfs: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(errno)));
      return;
    }
    mounted_ = true;
  }
  ~SmallDisc() {
    if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
  }
  SmallDisc(const SmallDisc&) = delete;
  SmallDisc& operator=(const SmallDisc&) = delete;

  bool mounted() const { return mounted_; }
  const QString& why_not() const { return why_not_; }
  QString path() const { return dir_.path(); }
  QString file(const QString& name) const { return QDir(dir_.path()).filePath(name); }

  bool put(const QString& name, const QByteArray& bytes) const {
    QFile f(file(name));
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
  }

  QByteArray contents(const QString& name) const { return file_contents(file(name)); }

  // Takes every free byte with a filler file; true once the disc is full.
  bool fill() const {
    const int fd = ::open(QFile::encodeName(file(kFiller)).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char block[512] = {};
    while (::write(fd, block, sizeof block) > 0) {
    }
    const bool full = errno == ENOSPC;
    return ::close(fd) == 0 && full;
  }

  bool free_space() const { return QFile::remove(file(kFiller)); }

  bool make_read_only() const {
    return ::mount(nullptr, QFile::encodeName(dir_.path()).constData(), nullptr,
                   MS_REMOUNT | MS_RDONLY, options_.constData()) == 0;
  }

 private:
  static inline const QString kFiller = QStringLiteral("filler");
  QByteArray options_;
  QTemporaryDir dir_;
  bool mounted_ = false;
  QString why_not_;
};

}  // namespace zorvane::testing
