/*
 * Checks how a copy of the game claims its data folder. open_data_folder, given an injected clock,
 * returns the folder's storage and a FolderUse that says whether this copy may save. A second copy
 * on a held folder still reads, but its writes and set-asides are refused with the same reason. A
 * lock left by a dead process is taken over, and an unwritable folder is reported at once. Further
 * tests check which leftover names count as temporaries of an atomic save, and that only the
 * holding copy clears them.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../support/file_contents.h"
#include "../support/small_disc.h"
#include "storage/data_folder_lock.h"
#include "storage/open_data_folder.h"
#include "storage/save_temporaries.h"

using zorvane::testing::file_contents;

namespace zorvane {
namespace {

QDateTime fixed_time() {
  // A fixed clock keeps any stamped file name the same on every run.
  return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
}

bool put(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // True only when the file opened, every byte was written and the flush succeeded.
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

TEST(DataFolderClaim, OneCopyAtATimeMaySaveIntoAFolder) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(put(QDir(dir.path()).filePath(QStringLiteral("game.dat")), "kept"));

  OpenedDataFolder first = open_data_folder(dir.path(), &fixed_time);
  ASSERT_TRUE(first.use.can_save()) << first.use.reason.toStdString();

  OpenedDataFolder second = open_data_folder(dir.path(), &fixed_time);
  EXPECT_EQ(second.use.kind, FolderUse::Kind::in_use);
  EXPECT_TRUE(second.use.reason.contains(QStringLiteral("another copy")));
  EXPECT_TRUE(second.use.reason.contains(dir.path()));
  EXPECT_EQ(second.storage->read(SavedFile::game).bytes, QByteArray("kept")) << "it still reads";
  const std::optional<QString> refused = second.storage->write(SavedFile::game, "lost");
  ASSERT_TRUE(refused.has_value());
  // The refusal text is the very reason the claim gave.
  EXPECT_EQ(*refused, second.use.reason);
  EXPECT_FALSE(second.storage->set_aside(SavedFile::game).moved);
  EXPECT_EQ(file_contents(QDir(dir.path()).filePath(QStringLiteral("game.dat"))),
            QByteArray("kept"));

  // Replacing the first result with an empty one drops its hold, so a fresh open can save again.
  first = {};
  EXPECT_TRUE(open_data_folder(dir.path(), &fixed_time).use.can_save())
      << "the folder is free once the first copy has gone";
}

TEST(DataFolderClaim, ALockLeftByACopyThatDiedIsTakenOver) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A copy that takes the lock and dies without letting go, as a crash or
  // a kill leaves it.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child leaves through _exit, which runs no destructors, so the lock is never let go and
    // its file stays behind.
    DataFolderLock lock(dir.path());
    ::_exit(lock.claim().can_save() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(QFile::exists(QDir(dir.path()).filePath(data_folder_lock_name())));

  DataFolderLock lock(dir.path());
  const FolderUse use = lock.claim();
  EXPECT_TRUE(use.can_save()) << use.reason.toStdString();
}

TEST(DataFolderClaim, AFolderThatCannotBeWrittenIsSaidAtOnceWithTheReason) {
  const testing::SmallDisc disc;
  // The test is skipped where the small disc cannot be mounted or made read-only.
  if (!disc.mounted()) GTEST_SKIP() << disc.why_not().toStdString();
  ASSERT_TRUE(disc.put(QStringLiteral("game.dat"), "kept"));
  if (!disc.make_read_only()) GTEST_SKIP() << "the small disc cannot be made read-only";

  OpenedDataFolder opened = open_data_folder(disc.path(), &fixed_time);
  EXPECT_EQ(opened.use.kind, FolderUse::Kind::unwritable);
  EXPECT_TRUE(opened.use.reason.contains(disc.path())) << opened.use.reason.toStdString();
  EXPECT_TRUE(opened.use.reason.contains(QStringLiteral("Read-only file system")))
      << opened.use.reason.toStdString();
  EXPECT_EQ(opened.storage->read(SavedFile::game).bytes, QByteArray("kept"));
  EXPECT_TRUE(opened.storage->write(SavedFile::game, "new").has_value());
}

TEST(SaveTemporaries, OnlyTheAtomicWritersOwnNamesCount) {
  struct Case {
    const char* name;
    bool temporary;
  };
  // Only game.dat or hscore.dat in exact case, then a dot and exactly six letters or digits,
  // counts as temporary. Five or seven characters, a hyphen, a dot, a prefix, a further extension
  // and damaged copies do not.
  const Case cases[] = {
      {"game.dat.aB3xY9", true},
      {"hscore.dat.000000", true},
      {"game.dat.ZZZZZZ", true},
      {"game.dat", false},
      {"hscore.dat", false},
      {"game.dat.damaged-20260102-030405", false},
      {"hscore.dat.damaged-20260102-030405-2", false},
      {"game.dat.abc12", false},
      {"game.dat.abc1234", false},
      {"game.dat.abc-12", false},
      {"game.dat.abc.12", false},
      {"xgame.dat.abcdef", false},
      {"game.datXabcdef", false},
      {"hscore.dat.abcdef.bak", false},
      {"GAME.DAT.abcdef", false},
      {"zorvane.lock", false},
      {"notes.txt", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_save_temporary(QString::fromLatin1(c.name)), c.temporary) << c.name;
  }
}

TEST(SaveTemporaries, TheCopyThatHoldsTheFolderClearsThemAway) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QStringList stray{QStringLiteral("game.dat.aB3xY9"), QStringLiteral("hscore.dat.q1w2e3")};
  const QStringList kept{QStringLiteral("game.dat"), QStringLiteral("hscore.dat"),
                         QStringLiteral("game.dat.damaged-20260102-030405"),
                         QStringLiteral("game.dat.abc12")};
  for (const QString& name : stray + kept) ASSERT_TRUE(put(QDir(dir.path()).filePath(name), "x"));

  const OpenedDataFolder first = open_data_folder(dir.path(), &fixed_time);
  ASSERT_TRUE(first.use.can_save());
  // The stray temporaries are gone, so nothing is reported as left over.
  EXPECT_TRUE(first.left_over.isEmpty());
  for (const QString& name : stray) {
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(name))) << name.toStdString();
  }
  for (const QString& name : kept) {
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(name))) << name.toStdString();
  }

  // A second copy must not take the temporary of a save the first one may
  // be making.
  ASSERT_TRUE(put(QDir(dir.path()).filePath(stray.at(0)), "x"));
  // The temporary is put back while the first copy still holds the folder; the refused second copy
  // leaves it in place.
  const OpenedDataFolder second = open_data_folder(dir.path(), &fixed_time);
  EXPECT_FALSE(second.use.can_save());
  EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(stray.at(0))));
}

}  // namespace
}  // namespace zorvane
