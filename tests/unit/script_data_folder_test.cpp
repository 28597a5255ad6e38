/*
 * Runs a short script through ScriptRunner against a real data folder and checks how folder
 * problems end the run. A save that fails because the disc is full ends the run with code 3 and an
 * error naming the cause, and it leaves the earlier game.dat as it was. A folder already claimed
 * by another DataFolderLock is refused with code 2 before anything is saved.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <sstream>

#include "../support/small_disc.h"
#include "sim/script_runner.h"
#include "storage/data_folder_lock.h"
#include "storage/game_file.h"

namespace zorvane::sim {
namespace {

// Plays until the machine is ready and leaves the game, which saves.
const QStringList kPlayAndLeave{QStringLiteral("until enabled start within 13000"),
                                QStringLiteral("set money_in 321"), QStringLiteral("menu exgam")};

struct RunResult {
  int code;
  QString error;
};

// Only the data folder changes between runs; the trace is collected but not checked.
RunResult run_in(const QString& folder) {
  std::ostringstream trace;
  ScriptOptions options;
  options.program_dir = QStringLiteral("/opt/zorvane");
  options.data_dir = folder;
  ScriptRunner runner(options, &trace);
  const int code = runner.run(kPlayAndLeave);
  return {code, runner.error()};
}

// The money_in of 150 makes these bytes differ from fresh data, so an overwrite would show.
QByteArray saved_books() {
  GameData books = fresh_game_data();
  books.money_in = 150;
  return serialise_game_file(books);
}

TEST(ScriptDataFolder, AFailedSaveEndsTheRunWithAFailure) {
  const zorvane::testing::SmallDisc disc;
  // The test needs a small mounted disc and is skipped where one cannot be made.
  if (!disc.mounted()) GTEST_SKIP() << disc.why_not().toStdString();
  ASSERT_TRUE(disc.put(QStringLiteral("game.dat"), saved_books()));
  // The lock's file takes the last free page; the save then finds no room.
  ASSERT_TRUE(disc.put(QStringLiteral("zorvane.lock"), QByteArray("room")));
  ASSERT_TRUE(disc.fill());
  // Removing the lock's file frees its page, so the runner can create its own lock and then has no
  // room left for the save.
  ASSERT_TRUE(QFile::remove(disc.file(QStringLiteral("zorvane.lock"))));

  const RunResult run = run_in(disc.path());
  EXPECT_EQ(run.code, 3);
  EXPECT_TRUE(run.error.contains(QStringLiteral("could not be saved"))) << run.error.toStdString();
  EXPECT_TRUE(run.error.contains(QStringLiteral("No space left on device")))
      << run.error.toStdString();
  // The failed save left the earlier game.dat bytes in place.
  EXPECT_EQ(disc.contents(QStringLiteral("game.dat")), saved_books());
}

TEST(ScriptDataFolder, AFolderThatCannotBeSavedIntoIsRefused) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  DataFolderLock other_copy(dir.path());
  // The claim is held for the whole run, so the runner finds the folder taken.
  ASSERT_TRUE(other_copy.claim().can_save());

  const RunResult run = run_in(dir.path());
  EXPECT_EQ(run.code, 2);
  EXPECT_TRUE(run.error.contains(QStringLiteral("another copy of the game")))
      << run.error.toStdString();
  EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("game.dat"))));
}

}  // namespace
}  // namespace zorvane::sim
