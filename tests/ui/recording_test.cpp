#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <variant>

#include "../support/file_contents.h"
#include "../support/small_disc.h"
#include "recorded_game.h"
#include "sim/replay.h"
#include "ui/recording/window_recording.h"

using zorvane::testing::file_contents;

namespace zorvane::ui {
namespace {

using RecordingTest = testing::RecordedGameTest;

bool copy_folder(const QString& from, const QString& to) {
  for (const QString& name : QDir(from).entryList(QDir::Files)) {
    if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name))) return false;
  }
  return true;
}

// The first recorded draw, changed to another value every draw can take.
bool change_one_draw(const QString& script_path) {
  QByteArray script = file_contents(script_path);
  const qsizetype at = script.indexOf("\ndraws ");
  if (at < 0) return false;
  const qsizetype value = at + qsizetype(sizeof("\ndraws ") - 1);
  script[value] = script[value] == '1' ? '2' : '1';
  QFile out(script_path);
  return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(script) == script.size();
}

TEST_F(RecordingTest, AGameRecordedInTheWindowReplaysTickForTick) {
  play_games();
  leave();
  ASSERT_EQ(window.finish_recording(), std::nullopt);

  EXPECT_EQ(file_contents(in_recording("game.dat")),
            file_contents(data.filePath(QStringLiteral("game.dat"))));
  EXPECT_EQ(file_contents(in_recording("hscore.dat")),
            file_contents(data.filePath(QStringLiteral("hscore.dat"))));
  const QByteArray script = file_contents(in_recording(trace::kRecordingScript));
  for (const char* input :
       {"click hold3", "click hold1", "click transfer", "key 32", "close\n",
        "name \"ZED \\\"Q\\\"\"", "button Highscore Command3", "menu statscreen", "answer yes",
        "button Statistics Command2", "button Statistics Command1"}) {
    EXPECT_TRUE(script.contains(input)) << input << " in\n" << script.toStdString();
  }

  const sim::ReplayOutcome replayed = sim::replay_recording(recording.path(), program.path());
  EXPECT_EQ(replayed.code, 0) << replayed.message.toStdString();

  const QTemporaryDir tampered;
  ASSERT_TRUE(copy_folder(recording.path(), tampered.path()));
  ASSERT_TRUE(change_one_draw(QDir(tampered.path()).filePath(QStringLiteral("recording.zvs"))));
  const sim::ReplayOutcome parted = sim::replay_recording(tampered.path(), program.path());
  EXPECT_EQ(parted.code, 1) << parted.message.toStdString();
  EXPECT_TRUE(parted.message.startsWith(QLatin1String("tick "))) << parted.message.toStdString();
}

// A signal saves the files itself, which no input of the recording does;
// the recording ends on the machine the signal found, and carries no files
// the replay could not write.
TEST_F(RecordingTest, AGameEndedBySignalReplaysWithoutItsFiles) {
  play_games();
  window.end_on_signal();
  ASSERT_EQ(window.finish_recording(), std::nullopt);
  EXPECT_FALSE(QFile::exists(in_recording("game.dat")));
  EXPECT_FALSE(QFile::exists(in_recording("hscore.dat")));
  const sim::ReplayOutcome replayed = sim::replay_recording(recording.path(), program.path());
  EXPECT_EQ(replayed.code, 0) << replayed.message.toStdString();
}

// A recording removes nothing it did not write: recorded into the data
// folder itself (as start-up refuses, or a folder another copy took as its
// data folder meanwhile), a game ended by a signal leaves the files the
// signal saved, and says why the recording is not whole.
TEST_F(RecordingTest, SavedFilesBesideARecordingWithoutCopiesAreLeftAndTold) {
  window.record(recording_random, data.path(), {});
  play_games();
  window.end_on_signal();
  const QByteArray game = file_contents(data.filePath(QStringLiteral("game.dat")));
  const QByteArray scores = file_contents(data.filePath(QStringLiteral("hscore.dat")));
  ASSERT_FALSE(game.isEmpty());
  ASSERT_FALSE(scores.isEmpty());
  const std::optional<QString> failed = window.finish_recording();
  ASSERT_TRUE(failed.has_value());
  EXPECT_TRUE(failed->contains(QLatin1String("is not this recording's"))) << failed->toStdString();
  EXPECT_EQ(file_contents(data.filePath(QStringLiteral("game.dat"))), game);
  EXPECT_EQ(file_contents(data.filePath(QStringLiteral("hscore.dat"))), scores);
}

TEST_F(RecordingTest, AProgramEndedBeforeItsGameStartedHasNothingToRecord) {
  EXPECT_NE(window.finish_recording(), std::nullopt);
  EXPECT_FALSE(QFile::exists(in_recording(trace::kRecordingScript)));
}

TEST_F(RecordingTest, ARecordingThatCannotBeWrittenSaysWhy) {
  QFile in_the_way(in_recording("not-a-folder"));
  ASSERT_TRUE(in_the_way.open(QIODevice::WriteOnly));
  in_the_way.close();
  const QString folder = QDir(in_the_way.fileName()).filePath(QStringLiteral("game"));
  window.record(recording_random, folder, {});
  window.load();
  ASSERT_TRUE(run_until([&] { return start_lit(); }, 14000));
  leave();
  const std::optional<QString> failed = window.finish_recording();
  ASSERT_TRUE(failed.has_value());
  EXPECT_TRUE(failed->contains(folder)) << failed->toStdString();
  EXPECT_FALSE(file_contents(data.filePath(QStringLiteral("game.dat"))).isEmpty())
      << "the game itself is saved as always";
}

QString write_file(const QString& path, const QByteArray& bytes = "mine\n") {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() ? path : QString();
}

bool holds_anything(const QString& folder) {
  return !QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

// The player hears of a folder that cannot take the recording as the
// program starts, before the game rather than after it.
TEST(RecordingFolder, IsMadeOrRefusedBeforeTheGame) {
  QTemporaryDir base;
  ASSERT_TRUE(base.isValid());
  const QString fresh = QDir(base.path()).filePath(QStringLiteral("new/game"));
  const auto made = prepare_recording_folder(fresh, QString(), false);
  EXPECT_TRUE(std::holds_alternative<trace::DiscRoom>(made));
  EXPECT_TRUE(QFileInfo(fresh).isDir());
  EXPECT_FALSE(holds_anything(fresh)) << "the check leaves nothing behind";

  const QString in_the_way = write_file(QDir(base.path()).filePath(QStringLiteral("a-file")));
  ASSERT_FALSE(in_the_way.isEmpty());
  for (const QString& refused : {QDir(in_the_way).filePath(QStringLiteral("game")),
                                 QStringLiteral("/proc/game"), QStringLiteral("/proc")}) {
    const auto prepared = prepare_recording_folder(refused, QString(), false);
    const QString* reason = std::get_if<QString>(&prepared);
    ASSERT_NE(reason, nullptr) << refused.toStdString();
    EXPECT_TRUE(reason->contains(refused)) << reason->toStdString();
  }
}

// The data folder holds the player's files under the names a recording
// gives its copies: it is refused however it is named, and so is any
// folder inside it. A data folder inside the recording folder is not: a
// recording writes nothing below its own folder, and `--record ~` must not
// be refused for the data folder under ~/.local.
TEST(RecordingFolder, TheDataFolderIsRefusedHoweverItIsNamed) {
  QTemporaryDir base;
  ASSERT_TRUE(base.isValid());
  const QDir root(base.path());
  const QString data = root.filePath(QStringLiteral("data"));
  ASSERT_TRUE(QDir().mkpath(QDir(data).filePath(QStringLiteral("below"))));
  ASSERT_TRUE(QFile::link(data, root.filePath(QStringLiteral("link"))));
  ASSERT_FALSE(write_file(QDir(data).filePath(QStringLiteral("game.dat"))).isEmpty());
  const struct {
    QString folder;
    bool refused;
  } cases[] = {
      {data, true},
      {data + QStringLiteral("/./"), true},
      {root.filePath(QStringLiteral("link")), true},
      {QDir(data).filePath(QStringLiteral("below")), true},
      {QDir(data).filePath(QStringLiteral("new/deeper")), true},
      {root.filePath(QStringLiteral("data-not")), false},
      {base.path(), false},
  };
  for (const auto& c : cases) {
    const auto prepared = prepare_recording_folder(c.folder, data, false);
    const QString* reason = std::get_if<QString>(&prepared);
    EXPECT_EQ(reason != nullptr, c.refused) << c.folder.toStdString();
    if (reason) {
      EXPECT_TRUE(reason->contains(QLatin1String("data folder"))) << reason->toStdString();
    }
  }
  EXPECT_EQ(file_contents(QDir(data).filePath(QStringLiteral("game.dat"))), QByteArray("mine\n"));
  EXPECT_FALSE(QFileInfo::exists(QDir(data).filePath(QStringLiteral("new"))))
      << "a refused folder is not made";
}

// A recording already in the folder is replaced only when the player asks,
// and then only its own files go; saved files with no recording beside
// them may be someone's data folder and are refused even then.
TEST(RecordingFolder, AnEarlierRecordingIsReplacedOnlyWhenAsked) {
  const QStringList recording_files{QStringLiteral("recording.zvs"), QStringLiteral("start.zsnap"),
                                    QStringLiteral("end.zsnap"),     QStringLiteral("ticks.txt"),
                                    QStringLiteral("game.dat"),      QStringLiteral("hscore.dat")};
  const struct {
    QStringList earlier;
    bool replace;
    bool refused;
  } cases[] = {
      {recording_files, false, true},
      {{QStringLiteral("start.zsnap")}, false, true},
      {recording_files, true, false},
      {{QStringLiteral("recording.zvs")}, true, false},
      {{QStringLiteral("game.dat"), QStringLiteral("hscore.dat")}, true, true},
      {{QStringLiteral("hscore.dat")}, false, true},
      {{}, false, false},
  };
  for (const auto& c : cases) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    for (const QString& name : c.earlier) ASSERT_FALSE(write_file(dir.filePath(name)).isEmpty());
    const QString notes = write_file(dir.filePath(QStringLiteral("notes.txt")));
    const QString what = c.earlier.join(QLatin1Char(' ')) +
                         (c.replace ? QLatin1String(" replaced") : QLatin1String());
    const auto prepared = prepare_recording_folder(folder.path(), QString(), c.replace);
    const QString* reason = std::get_if<QString>(&prepared);
    EXPECT_EQ(reason != nullptr, c.refused) << what.toStdString();
    QStringList left = dir.entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QStringList expected = c.refused ? c.earlier : QStringList();
    expected << QStringLiteral("notes.txt");
    expected.sort();
    EXPECT_EQ(left, expected) << what.toStdString();
    if (reason && c.earlier.contains(QStringLiteral("start.zsnap"))) {
      EXPECT_TRUE(reason->contains(QLatin1String("--replace"))) << reason->toStdString();
    }
    EXPECT_EQ(file_contents(notes), QByteArray("mine\n"));
  }
}

// A full disc takes an empty file; the folder must take real bytes, and
// keep the room for the recording until it is written.
TEST(RecordingFolder, AFullDiscIsRefusedBeforeTheGame) {
  const zorvane::testing::SmallDisc disc("2m");
  if (!disc.mounted()) GTEST_SKIP() << disc.why_not().toStdString();
  ASSERT_TRUE(disc.fill());
  const auto refused = prepare_recording_folder(disc.path(), QString(), false);
  const QString* reason = std::get_if<QString>(&refused);
  ASSERT_NE(reason, nullptr) << "a full disc was taken for a recording";
  EXPECT_TRUE(reason->contains(qt_error_string(ENOSPC))) << reason->toStdString();

  ASSERT_TRUE(disc.free_space());
  auto held = prepare_recording_folder(disc.path(), QString(), false);
  ASSERT_TRUE(std::holds_alternative<trace::DiscRoom>(held));
  EXPECT_FALSE(holds_anything(disc.path())) << "the room has no name in the folder";
  const auto filler = [&] {
    const bool full = disc.fill();
    const qint64 size = QFileInfo(disc.file(QStringLiteral("filler"))).size();
    return full && disc.free_space() ? size : -1;
  };
  const qint64 beside_the_room = filler();
  ASSERT_GE(beside_the_room, 0);
  std::get<trace::DiscRoom>(held).release();
  EXPECT_GE(filler() - beside_the_room, trace::kRecordingRoom)
      << "the room was held until released";
}

}  // namespace
}  // namespace zorvane::ui
