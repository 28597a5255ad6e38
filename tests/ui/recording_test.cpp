#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "../support/file_contents.h"
#include "recorded_game.h"
#include "sim/replay.h"
#include "ui/window_recording.h"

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
  const QByteArray script = file_contents(in_recording(sim::kRecordingScript));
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
  ASSERT_TRUE(QFile(in_recording("game.dat")).open(QIODevice::WriteOnly))
      << "a file of an earlier recording";
  window.end_on_signal();
  ASSERT_EQ(window.finish_recording(), std::nullopt);
  EXPECT_FALSE(QFile::exists(in_recording("game.dat")));
  EXPECT_FALSE(QFile::exists(in_recording("hscore.dat")));
  const sim::ReplayOutcome replayed = sim::replay_recording(recording.path(), program.path());
  EXPECT_EQ(replayed.code, 0) << replayed.message.toStdString();
}

TEST_F(RecordingTest, AProgramEndedBeforeItsGameStartedHasNothingToRecord) {
  EXPECT_NE(window.finish_recording(), std::nullopt);
  EXPECT_FALSE(QFile::exists(in_recording(sim::kRecordingScript)));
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

// The player hears of a folder that cannot take the recording as the
// program starts, before the game rather than after it.
TEST(RecordingFolder, IsMadeOrRefusedBeforeTheGame) {
  QTemporaryDir base;
  ASSERT_TRUE(base.isValid());
  const QString fresh = QDir(base.path()).filePath(QStringLiteral("new/game"));
  EXPECT_EQ(prepare_recording_folder(fresh), std::nullopt);
  EXPECT_TRUE(QFileInfo(fresh).isDir());
  EXPECT_TRUE(QDir(fresh).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
      << "the check leaves nothing behind";

  QFile in_the_way(QDir(base.path()).filePath(QStringLiteral("a-file")));
  ASSERT_TRUE(in_the_way.open(QIODevice::WriteOnly));
  in_the_way.close();
  for (const QString& refused : {QDir(in_the_way.fileName()).filePath(QStringLiteral("game")),
                                 QStringLiteral("/proc/game")}) {
    const std::optional<QString> reason = prepare_recording_folder(refused);
    ASSERT_TRUE(reason.has_value()) << refused.toStdString();
    EXPECT_TRUE(reason->contains(refused)) << reason->toStdString();
  }
}

}  // namespace
}  // namespace zorvane::ui
