/*
 * Covers the data folder from choosing it to reading saved files at start-up. resolve_data_folder
 * picks among the option, the environment, the program folder and the user folder, and makes the
 * one it chooses. DataFolderStorage, given an injected clock, writes whole files, reports failed
 * writes and sets damaged files aside under stamped names. read_saved_files turns missing, good,
 * damaged, unreadable and non-regular files into game data, a score table and at most one message
 * to the player.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "../support/file_contents.h"
#include "machine_fixture.h"
#include "storage/data_folder.h"
#include "storage/game_file.h"
#include "storage/high_score_file.h"
#include "storage/memory_storage.h"
#include "storage/read_only_storage.h"
#include "storage/saved_files.h"

using zorvane::testing::file_contents;

namespace zorvane {
namespace {

using testing::MachineTest;

QDateTime fixed_clock() {
  // A fixed clock makes the damaged-file stamp predictable, so tests can name the file it is moved
  // to.
  return QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26));
}

void put_file(const QString& path, const QByteArray& bytes) {
  // ASSERT_TRUE needs a function returning void; a failed open ends only this helper, and the test
  // goes on.
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class DataFolderTest : public ::testing::Test {
 protected:
  // Joins a name under the temporary folder that each test gets fresh.
  QString sub(const QString& name) const { return QDir(tmp.path()).filePath(name); }
  QTemporaryDir tmp;
};

TEST_F(DataFolderTest, TheStrongestSourceThatIsGivenWins) {
  const QString option = sub(QStringLiteral("option"));
  const QString environment = sub(QStringLiteral("env"));
  const QString program = tmp.path();
  const QString user = sub(QStringLiteral("user/zorvane"));
  struct Case {
    DataFolderSources sources;
    QString chosen;
  };
  // Each row drops the strongest source given before it. A program folder that does not exist
  // falls through to the user folder, which is then made.
  const Case cases[] = {
      {{option, environment, program, user}, option},
      {{{}, environment, program, user}, environment},
      {{{}, {}, program, user}, program},
      {{{}, {}, sub(QStringLiteral("no-such-program-dir")), user}, user},
      {{{}, {}, {}, user}, user},
  };
  for (const Case& c : cases) {
    const DataFolder folder = resolve_data_folder(c.sources);
    EXPECT_TRUE(folder.ok()) << folder.error.toStdString();
    EXPECT_EQ(folder.path, c.chosen);
    // Folders that do not exist yet are made.
    EXPECT_TRUE(QFileInfo(folder.path).isDir()) << folder.path.toStdString();
  }
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsAClearError) {
  put_file(sub(QStringLiteral("plain-file")), "x");
  const QString impossible = sub(QStringLiteral("plain-file/data"));
  // A path under a plain file can never be made. The error names the path and where it came from:
  // the --data-dir option or the ZORVANE_DATA_DIR variable.
  const DataFolder by_option = resolve_data_folder({impossible, {}, tmp.path(), {}});
  EXPECT_FALSE(by_option.ok());
  EXPECT_TRUE(by_option.error.contains(QStringLiteral("--data-dir")));
  EXPECT_TRUE(by_option.error.contains(impossible));
  const DataFolder by_environment = resolve_data_folder({{}, impossible, tmp.path(), {}});
  EXPECT_TRUE(by_environment.error.contains(QStringLiteral("ZORVANE_DATA_DIR")));
}

TEST_F(DataFolderTest, WritesWholeFilesAndReadsThemBack) {
  DataFolderStorage storage(tmp.path(), &fixed_clock);
  EXPECT_EQ(storage.read(SavedFile::game).status, StoredBytes::Status::missing);
  // An empty optional means the write succeeded, and the second write replaces the first whole.
  EXPECT_FALSE(storage.write(SavedFile::game, "first\r\n").has_value());
  EXPECT_FALSE(storage.write(SavedFile::game, "second\r\n").has_value());
  const StoredBytes stored = storage.read(SavedFile::game);
  EXPECT_EQ(stored.status, StoredBytes::Status::present);
  EXPECT_EQ(stored.bytes, QByteArray("second\r\n"));
  EXPECT_EQ(file_contents(sub(QStringLiteral("game.dat"))), QByteArray("second\r\n"));
  // Nothing but the file itself is left behind.
  EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("game.dat")});
}

TEST_F(DataFolderTest, AFailedWriteSaysWhereAndWhy) {
  // A folder in the file's place cannot be replaced by a file.
  ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("hscore.dat")));
  DataFolderStorage storage(tmp.path(), &fixed_clock);
  // The directory named hscore.dat makes the write fail; the error names that path, and the
  // directory stays.
  const std::optional<QString> error = storage.write(SavedFile::high_scores, "0\r\n");
  ASSERT_TRUE(error.has_value());
  EXPECT_TRUE(error->contains(sub(QStringLiteral("hscore.dat"))));
  EXPECT_TRUE(QFileInfo(sub(QStringLiteral("hscore.dat"))).isDir());
}

TEST_F(DataFolderTest, SettingAsideNeverOverwritesAnEarlierCopy) {
  DataFolderStorage storage(tmp.path(), &fixed_clock);
  // With the clock fixed, every set-aside gets the same stamp, so the second and third copies take
  // -2 and -3 instead of overwriting.
  const QString stamp = QStringLiteral("game.dat.damaged-20260314-150926");
  for (const char* bytes : {"one", "two", "three"}) {
    put_file(sub(QStringLiteral("game.dat")), bytes);
    const SetAside aside = storage.set_aside(SavedFile::game);
    EXPECT_TRUE(aside.moved) << aside.detail.toStdString();
  }
  EXPECT_EQ(file_contents(sub(stamp)), QByteArray("one"));
  EXPECT_EQ(file_contents(sub(stamp + QStringLiteral("-2"))), QByteArray("two"));
  EXPECT_EQ(file_contents(sub(stamp + QStringLiteral("-3"))), QByteArray("three"));
  EXPECT_FALSE(QFileInfo::exists(sub(QStringLiteral("game.dat"))));
}

class StartUpFilesTest : public MachineTest {
 protected:
  // tmp is declared before folder, so it already exists when folder is built from its path;
  // m.storage points every read at that folder.
  StartUpFilesTest() : folder(tmp.path(), &fixed_clock) { m.storage = &folder; }
  QString path(const char* name) const { return QDir(tmp.path()).filePath(QLatin1String(name)); }

  QTemporaryDir tmp;
  DataFolderStorage folder;
};

TEST_F(StartUpFilesTest, MissingFilesStartAFreshMachineQuietly) {
  // With no files, the defaults come back and nothing is said to the player.
  const SavedValues values = read_saved_files(m);
  EXPECT_EQ(values.game, fresh_game_data());
  EXPECT_EQ(values.game.money_in, 100.0F);
  EXPECT_EQ(values.game.money_out, 80.0F);
  EXPECT_EQ(values.game.hopper, 125.0F);
  EXPECT_EQ(values.game.sound_setting, QStringLiteral("on"));
  EXPECT_EQ(values.game.reel_speed, 1);
  EXPECT_EQ(values.scores, empty_high_score_table());
  EXPECT_EQ(values.scores.names[9], QString(12, u' '));
  EXPECT_TRUE(out.messages.empty());
}

TEST_F(StartUpFilesTest, GoodFilesAreRead) {
  GameData game = fresh_game_data();
  game.money_in = 512.5F;
  HighScoreTable scores = empty_high_score_table();
  scores.values[0] = 25;
  put_file(path("game.dat"), serialise_game_file(game));
  put_file(path("hscore.dat"), serialise_high_score_file(scores));
  const SavedValues values = read_saved_files(m);
  EXPECT_EQ(values.game, game);
  EXPECT_EQ(values.scores, scores);
  EXPECT_TRUE(out.messages.empty());
}

TEST_F(StartUpFilesTest, ADamagedFileIsKeptAsideAndThePlayerToldOnce) {
  HighScoreTable scores = empty_high_score_table();
  scores.values[0] = 25;
  // Two lines where sixteen are expected damage the game file, while the good score file is still
  // used.
  put_file(path("game.dat"), "100\r\nabc\r\n");
  put_file(path("hscore.dat"), serialise_high_score_file(scores));
  const SavedValues values = read_saved_files(m);
  EXPECT_EQ(values.game, fresh_game_data());
  EXPECT_EQ(values.scores, scores);
  ASSERT_EQ(out.messages.size(), 1U);
  EXPECT_EQ(out.messages[0].first, MessageKind::warning);
  const QString& text = out.messages[0].second;
  EXPECT_TRUE(text.contains(QStringLiteral("game.dat is damaged: it ends after 2 of its 16 lines")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("game.dat.damaged-20260314-150926")));
  // The damaged bytes move unchanged to the stamped name.
  EXPECT_FALSE(QFileInfo::exists(path("game.dat")));
  EXPECT_EQ(file_contents(path("game.dat.damaged-20260314-150926")), QByteArray("100\r\nabc\r\n"));
}

// A copy that may not save (another copy holds the folder, or the folder is
// read-only) neither moves a damaged file nor says it will be replaced.
TEST_F(StartUpFilesTest, ACopyThatSavesNothingLeavesADamagedFileAndSaysSo) {
  // ReadOnlyStorage wraps the real folder with the reason it refuses saves. The message quotes
  // that reason, and the damaged file is not moved.
  ReadOnlyStorage read_only(std::make_unique<DataFolderStorage>(tmp.path(), &fixed_clock),
                            QStringLiteral("another copy of the game is using the folder"));
  m.storage = &read_only;
  put_file(path("game.dat"), "100\r\nabc\r\n");
  EXPECT_EQ(read_saved_files(m).game, fresh_game_data());
  ASSERT_EQ(out.messages.size(), 1U);
  const QString& text = out.messages[0].second;
  EXPECT_TRUE(text.contains(QStringLiteral(
      "It stays where it is, as this game saves nothing (another copy of the game is using the "
      "folder)")))
      << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("replaced"))) << text.toStdString();
  EXPECT_EQ(file_contents(path("game.dat")), QByteArray("100\r\nabc\r\n"));
}

TEST_F(StartUpFilesTest, TwoDamagedFilesMakeOneMessage) {
  put_file(path("game.dat"), "junk");
  put_file(path("hscore.dat"), "junk");
  const SavedValues values = read_saved_files(m);
  // Both damaged files are set aside, and both names go into one message.
  EXPECT_EQ(values.scores, empty_high_score_table());
  ASSERT_EQ(out.messages.size(), 1U);
  EXPECT_TRUE(out.messages[0].second.contains(QStringLiteral("hscore.dat.damaged-")));
  EXPECT_TRUE(out.messages[0].second.contains(QStringLiteral("game.dat.damaged-")));
}

// A FIFO would hold start-up until something wrote to it and a device may
// never end; neither is a file to move aside, so both stay as they are.
TEST_F(StartUpFilesTest, OnlyRegularFilesAreReadAndOthersAreLeftInPlace) {
  struct Case {
    const char* device;
    const char* told;
  };
  for (const Case& c : {Case{nullptr, "game.dat cannot be read (it is a FIFO, not a regular file)"},
                        Case{"/dev/zero",
                             "game.dat cannot be read (it is a device, not a regular "
                             "file)"},
                        Case{"/dev/urandom",
                             "game.dat cannot be read (it is a device, not a "
                             "regular file)"}}) {
    const QString game = path("game.dat");
    // Clears the previous case's node so the link or FIFO can be made under the same name.
    QFile::remove(game);
    if (c.device) {
      // A link to a device is a symbolic link whose target is no regular file; the other case puts
      // a FIFO in its place.
      ASSERT_TRUE(QFile::link(QLatin1String(c.device), game));
    } else {
      ASSERT_EQ(mkfifo(QFile::encodeName(game).constData(), 0600), 0);
    }
    out.messages.clear();
    const SavedValues values = read_saved_files(m);
    EXPECT_EQ(values.game, fresh_game_data());
    ASSERT_EQ(out.messages.size(), 1U) << c.told;
    const QString& text = out.messages[0].second;
    EXPECT_TRUE(text.contains(QLatin1String(c.told))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("left where it is"))) << text.toStdString();
    // Nor does a save replace it, here or where a link points.
    const std::optional<QString> refused =
        folder.write(SavedFile::game, serialise_game_file(fresh_game_data()));
    ASSERT_TRUE(refused.has_value()) << c.told;
    EXPECT_TRUE(refused->contains(QStringLiteral("not a regular file"))) << refused->toStdString();
    EXPECT_EQ(QFileInfo(game).isSymLink(), c.device != nullptr) << c.told;
    EXPECT_EQ(QFileInfo(game).isFile(), false) << c.told;
    // The System filter also lists the FIFO and the link; only game.dat is there, so nothing was
    // set aside.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("game.dat")});
  }
}

TEST_F(StartUpFilesTest, ALinkToARegularFileIsReadUpToTheSizeLimit) {
  GameData game = fresh_game_data();
  game.money_in = 512.5F;
  put_file(path("good.dat"), serialise_game_file(game));
  ASSERT_TRUE(QFile::link(path("good.dat"), path("game.dat")));
  EXPECT_EQ(read_saved_files(m).game, game);
  EXPECT_TRUE(out.messages.empty());

  // Past the limit only one byte more is read, enough to call it damaged.
  const QByteArray huge = serialise_game_file(game) + QByteArray(3 * 1024 * 1024, '\n');
  // Three megabytes of newlines after a valid file take it far past the 1048576-byte read limit.
  put_file(path("hscore.dat"), huge);
  const StoredBytes stored = folder.read(SavedFile::high_scores);
  EXPECT_EQ(stored.status, StoredBytes::Status::present);
  EXPECT_EQ(stored.bytes, huge.left(1024 * 1024 + 1));
  read_saved_files(m);
  ASSERT_EQ(out.messages.size(), 1U);
  EXPECT_TRUE(out.messages[0].second.contains(
      QStringLiteral("hscore.dat is damaged: it is longer than 1048576 bytes")))
      << out.messages[0].second.toStdString();
  // The oversize score file is set aside like any damaged file.
  EXPECT_FALSE(QFileInfo::exists(path("hscore.dat")));
}

TEST(StartUpUnreadable, AFileThatCannotBeReadIsKeptAsideToo) {
  testing::RecordingOutputs out;
  QueuedRandom random;
  Machine m(out, random);
  MemoryStorage files;
  // MemoryStorage holds the bytes but reports them unreadable with a reason; the message quotes
  // that reason, and the bytes still go aside.
  files.files[SavedFile::high_scores] = "kept";
  files.unreadable[SavedFile::high_scores] = QStringLiteral("Permission denied");
  m.storage = &files;
  read_saved_files(m);
  ASSERT_EQ(out.messages.size(), 1U);
  EXPECT_TRUE(
      out.messages[0].second.contains(QStringLiteral("cannot be read (Permission denied)")));
  ASSERT_EQ(files.aside.size(), 1U);
  EXPECT_EQ(files.aside[0].second, QByteArray("kept"));
}

}  // namespace
}  // namespace zorvane
