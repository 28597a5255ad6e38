#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "../support/file_contents.h"
#include "../support/small_disc.h"
#include "storage/data_folder_lock.h"

using zorvane::testing::file_contents;

namespace zorvane {
namespace {

bool put(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

QString in(const QTemporaryDir& dir, const QString& name) {
  return QDir(dir.path()).filePath(name);
}

QString lock_file(const QTemporaryDir& dir) {
  return in(dir, data_folder_lock_name());
}

// A process of its own that is ended when the test is, whatever happens.
class Child {
 public:
  explicit Child(pid_t pid) : pid_(pid) {}
  ~Child() { end(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }
  // Kills it as a crash would and waits for it to be gone.
  void end() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_;
};

// Claims the folder in another process and hands back what it found, or
// nothing when the claim has not come back within ten seconds: a claim
// that waits on what stands in the lock's place would hang the test.
std::optional<FolderUse> claim_without_hanging(const QString& folder) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipe_ends[0]);
    DataFolderLock lock(folder);
    const FolderUse use = lock.claim();
    const QByteArray said = char('0' + static_cast<int>(use.kind)) + use.reason.toUtf8();
    const bool sent = ::write(pipe_ends[1], said.constData(), static_cast<size_t>(said.size())) ==
                      static_cast<ssize_t>(said.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(pipe_ends[1]);
  Child child(pid);
  QByteArray heard;
  pollfd waiting{pipe_ends[0], POLLIN, 0};
  while (::poll(&waiting, 1, 10000) == 1) {
    char bytes[4096];
    const ssize_t got = ::read(pipe_ends[0], bytes, sizeof bytes);
    if (got <= 0) break;
    heard.append(bytes, got);
  }
  ::close(pipe_ends[0]);
  if (heard.isEmpty()) return std::nullopt;
  return FolderUse{static_cast<FolderUse::Kind>(heard.at(0) - '0'),
                   QString::fromUtf8(heard.mid(1))};
}

// What a start killed at any moment, an older lock or anything else can
// leave in the lock's place is taken over, and the folder is then locked
// for a second copy as any other.
TEST(DataFolderLock, NothingLeftInTheFolderKeepsItLocked) {
  struct Case {
    const char* what;
    std::optional<QByteArray> lock;
    bool old_removal_lock;
  };
  const QByteArray five_megabytes =
      QByteArray("not a lock at all\n").repeated(5 * 1024 * 1024 / 18);
  const Case cases[] = {
      {"an empty lock", QByteArray(), false},
      {"garbage", QByteArray("\x00\xff\x13\n\n\x7f garbage", 13), false},
      {"five megabytes of text", five_megabytes, false},
      {"a lock naming a process that may be alive", QByteArray("1\nzorvane\nelsewhere\n"), false},
      {"an empty lock with the old removal lock beside it", QByteArray(), true},
      {"only the old removal lock", std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    if (c.lock) {
      ASSERT_TRUE(put(lock_file(dir), *c.lock));
    }
    if (c.old_removal_lock) {
      ASSERT_TRUE(put(lock_file(dir) + QStringLiteral(".rmlock"), "4242\n"));
    }

    DataFolderLock first(dir.path());
    const FolderUse use = first.claim();
    EXPECT_TRUE(use.can_save()) << use.reason.toStdString();

    DataFolderLock second(dir.path());
    EXPECT_EQ(second.claim().kind, FolderUse::Kind::in_use);
  }
}

// Something that is not a plain file of the folder's own in the lock's
// place is refused at once with what it is, and nothing outside the lock
// is written.
TEST(DataFolderLock, WhatIsNotAFileOfTheFolderIsRefusedWithoutWaiting) {
  const QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  const QString outside = in(elsewhere, QStringLiteral("notes.txt"));

  struct Case {
    const char* what;
    bool (*make)(const QString& lock, const QString& outside);
    const char* reason;
  };
  const Case cases[] = {
      {"a FIFO",
       [](const QString& lock, const QString&) {
         return ::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0;
       },
       "is a FIFO, not a regular file"},
      {"a folder", [](const QString& lock, const QString&) { return QDir().mkdir(lock); },
       "Is a directory"},
      {"a link to a file elsewhere",
       [](const QString& lock, const QString& target) { return QFile::link(target, lock); },
       "is a symbolic link"},
      {"a second name of a file elsewhere",
       [](const QString& lock, const QString& target) {
         return ::link(QFile::encodeName(target).constData(),
                       QFile::encodeName(lock).constData()) == 0;
       },
       "has other names as well"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(put(outside, "the player's own"));
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(c.make(lock_file(dir), outside));

    const std::optional<FolderUse> use = claim_without_hanging(dir.path());
    ASSERT_TRUE(use.has_value()) << "the claim waited on what stands in the lock's place";
    EXPECT_EQ(use->kind, FolderUse::Kind::unwritable);
    EXPECT_TRUE(use->reason.contains(dir.path())) << use->reason.toStdString();
    EXPECT_TRUE(use->reason.contains(QLatin1String(c.reason))) << use->reason.toStdString();
    EXPECT_EQ(file_contents(outside), QByteArray("the player's own"));
    ASSERT_TRUE(QFile::remove(outside));
  }
}

// A copy that is alive holds the folder however long it plays; the moment
// it dies, killed without a chance to let go, the folder is free.
TEST(DataFolderLock, ALiveHolderKeepsTheFolderAndItsDeathFreesIt) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(pipe_ends[0]);
    DataFolderLock lock(dir.path());
    const char held = lock.claim().can_save() ? 'y' : 'n';
    if (::write(pipe_ends[1], &held, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  ::close(pipe_ends[1]);
  Child holder(pid);
  char held = 0;
  ASSERT_EQ(::read(pipe_ends[0], &held, 1), 1);
  ::close(pipe_ends[0]);
  ASSERT_EQ(held, 'y');

  DataFolderLock lock(dir.path());
  const FolderUse refused = lock.claim();
  EXPECT_EQ(refused.kind, FolderUse::Kind::in_use);
  EXPECT_TRUE(
      refused.reason.contains(QStringLiteral("another copy of the game is using the folder")))
      << refused.reason.toStdString();
  EXPECT_TRUE(refused.reason.contains(dir.path())) << refused.reason.toStdString();
  EXPECT_TRUE(refused.reason.contains(QStringLiteral("process %1 ").arg(pid)))
      << refused.reason.toStdString();

  holder.end();
  const FolderUse taken = lock.claim();
  EXPECT_TRUE(taken.can_save()) << taken.reason.toStdString();
}

// The holder's line is written as the lock is taken, so a folder on a full
// disc is said at start, as it was when the lock was a file of its own.
TEST(DataFolderLock, AFolderOnAFullDiscIsSaidAtOnce) {
  const testing::SmallDisc disc;
  if (!disc.mounted()) GTEST_SKIP() << disc.why_not().toStdString();
  ASSERT_TRUE(disc.fill());

  DataFolderLock lock(disc.path());
  const FolderUse use = lock.claim();
  EXPECT_EQ(use.kind, FolderUse::Kind::unwritable);
  EXPECT_TRUE(use.reason.contains(disc.path())) << use.reason.toStdString();
  EXPECT_TRUE(use.reason.contains(QStringLiteral("No space left on device")))
      << use.reason.toStdString();
}

}  // namespace
}  // namespace zorvane
