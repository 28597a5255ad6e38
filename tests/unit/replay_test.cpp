/*
 * Checks that a recorded game replays tick for tick and that the replay refuses or reports any
 * changed, malformed or oversized recording. RecordedGame plays a machine for 400 steps with a
 * recorder attached, saves and closes it, writes the saved files to a separate folder and lets the
 * recorder finish the recording folder from them. Each test then edits one recording file, runs
 * replay_recording and checks the code and message, then puts the file back. Code 0 means the
 * replay matched, 1 means it ran and differed, and 2 means the recording was refused; the closing
 * replay of each test must return 0 again.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "machine/save_and_exit.h"
#include "played_machine.h"
#include "sim/replay.h"
#include "sim/script_parser.h"
#include "trace/input_text.h"
#include "trace/recorded_ticks.h"
#include "trace/recording_script.h"

namespace zorvane::sim {
namespace {

using testing::Player;
using testing::TracedMachine;

// A file that cannot be opened reads as an empty array, so a missing file and an empty file
// compare the same.
QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An ASSERT failing inside this void helper ends only the helper and not the calling test, which
// keeps running on a file that was not written.
void replace_file(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // A short write fails the test, so a case never runs on a truncated file.
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// The script with a line put right after the restore of its start, where it
// would run before any input of the game.
QByteArray after_start(QByteArray script, const QByteArray& line) {
  return script.replace("\nrestore start.zsnap\n", "\nrestore start.zsnap\n" + line + "\n");
}

// A game recorded as the window records one: every draw, every input and
// tick, the player leaving at the end, and the files the machine left.
class RecordedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    // The machine is given credits and drift before the recorder is created, so the recording
    // starts from that state.
    TracedMachine played(21);
    played.m.state.credits = 60;
    played.m.state.drift = 40;
    trace::Recorder recorder(played.m, {QStringLiteral("a test game")}, true);
    // Machine events go to the recorder only while it is attached, and it is detached before
    // finish so that nothing else is recorded.
    played.listened.record_into(&recorder);
    Player player{5};
    testing::play(played.m, player, 400, nullptr, &recorder);
    // save_and_exit runs before the close input is recorded, so the recording ends with close
    // after the save.
    save_and_exit(played.m);
    recorder.input(played.m, CloseInput{});
    played.listened.record_into(nullptr);

    QStringList kept;
    // The files the machine saved exist only in its storage. They are written to real paths and
    // those paths are passed to finish, after which the tests find game.dat and hscore.dat in the
    // recording folder.
    for (const SavedFile f : {SavedFile::game, SavedFile::high_scores}) {
      const QString path = files.filePath(saved_file_name(f));
      ASSERT_TRUE(played.storage.files.count(f)) << "the game left no " << path.toStdString();
      replace_file(path, played.storage.files.at(f));
      kept << path;
    }
    // finish returns an empty optional on success; any value it holds is an error.
    ASSERT_FALSE(recorder.finish(played.m, dir(), kept).has_value());
  }

  QString dir() const { return folder.path(); }
  QString file(const char* name) const { return QDir(dir()).filePath(QLatin1String(name)); }
  ReplayOutcome replay() const { return replay_recording(dir(), QStringLiteral("/opt/zorvane")); }

  // folder holds the recording. files_folder holds the machine's saved files, so the copies are
  // kept apart from their sources.
  QTemporaryDir folder;
  QTemporaryDir files_folder;
  // files is built from files_folder, so files_folder must stay declared above it: members are
  // initialized in declaration order.
  QDir files{files_folder.path()};
};

// Besides code 0, the script opens with its comment line, its copies line and the restore, holds
// at least one draws line and ends with close.
TEST_F(RecordedGame, ReplaysTickForTickToTheSameEndAndFiles) {
  const ReplayOutcome outcome = replay();
  EXPECT_EQ(outcome.code, 0) << outcome.message.toStdString();
  EXPECT_TRUE(outcome.message.contains(QLatin1String("went as recorded")));
  const QString script = QString::fromUtf8(contents(file("recording.zvs")));
  EXPECT_TRUE(script.startsWith(
      QLatin1String("# a test game\n# copies: game.dat hscore.dat\nrestore start.zsnap\n")));
  EXPECT_TRUE(script.contains(QLatin1String("\ndraws ")));
  EXPECT_TRUE(script.endsWith(QLatin1String("\nclose\n")));
}

TEST_F(RecordedGame, AChangedRecordingNamesWhereTheReplayParts) {
  struct Case {
    const char* name;
    const char* file;
    std::function<QByteArray(QByteArray)> change;
    int code;
    const char* says;
  };
  const auto first_draw_changed = [](QByteArray script) {
    // +7 skips past "\ndraws " to the first drawn value.
    const qsizetype at = script.indexOf("\ndraws ") + 7;
    // A reel position drawn otherwise: 1 becomes 2, anything else 1.
    script[at] = script[at] == '1' && script[at + 1] == ' ' ? '2' : '1';
    // A second digit is removed, so "14" becomes "1" and "1 " becomes "2 ". Either way the first
    // draw changes.
    if (script[at + 1] != ' ' && script[at + 1] != '\n') script.remove(at + 1, 1);
    return script;
  };
  // The code 1 cases let the replay run and expect the message to name where it parted: a tick,
  // the end variable or the copied file. A script that restores a missing snapshot is refused with
  // code 2.
  const Case cases[] = {
      {"a draw", "recording.zvs", first_draw_changed, 1, "tick "},
      {"an input left out", "recording.zvs",
       [](QByteArray s) { return s.replace("\nclick start\n", "\n"); }, 1, "tick "},
      {"the end", "end.zsnap",
       [](QByteArray s) { return s.replace("var.exit_pending ", "var.exit_pending 1"); }, 1,
       "var.exit_pending"},
      {"a tick", "ticks.txt",
       [](QByteArray s) {
         // This picks the character just before the first line end at or past the middle of
         // ticks.txt and swaps it between 0 and 1 (anything else becomes 0).
         const qsizetype at = s.indexOf('\n', s.size() / 2) - 1;
         s[at] = s[at] == '0' ? '1' : '0';
         return s;
       },
       1, "differs: the machine is not as recorded"},
      {"a file", "hscore.dat", [](QByteArray s) { return s + "x"; }, 1, "hscore.dat"},
      {"the script", "recording.zvs",
       [](QByteArray) { return QByteArray("restore nosuch.zsnap\n"); }, 2, "nosuch.zsnap"},
  };
  for (const Case& c : cases) {
    const QString path = file(c.file);
    const QByteArray before = contents(path);
    replace_file(path, c.change(before));
    const ReplayOutcome outcome = replay();
    EXPECT_EQ(outcome.code, c.code) << c.name << ": " << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QLatin1String(c.says)))
        << c.name << ": " << outcome.message.toStdString();
    // The original bytes go back after each case, so every case changes only one thing and the
    // final code 0 shows nothing was left changed.
    replace_file(path, before);
  }
  EXPECT_EQ(replay().code, 0);
}

// A recording passed on may hold any line a script may: the replay runs
// none that names another file or changes the machine as no player can, and
// says so before the first tick.
TEST_F(RecordedGame, LinesNoRecordingHoldsAreRefusedBeforeTheFirstTick) {
  // The victim folder is a sibling of the recording folder in the same temporary directory, so
  // "../<name>/game.dat" reached from the recording does point at it.
  QTemporaryDir victim;
  ASSERT_TRUE(victim.isValid());
  const QString victim_file = QDir(victim.path()).filePath(QStringLiteral("game.dat"));
  replace_file(victim_file, "the player's own");
  const QString beside = QStringLiteral("../%1/game.dat").arg(QFileInfo(victim.path()).fileName());
  ASSERT_TRUE(QFile::copy(file("start.zsnap"),
                          QDir(victim.path()).filePath(QStringLiteral("other.zsnap"))));
  struct Case {
    QString line;
    const char* says;
  };
  const Case cases[] = {
      {QStringLiteral("snapshot ") + beside, "names a file outside the recording"},
      {QStringLiteral("snapshot ") + victim_file, "names a file outside the recording"},
      {QStringLiteral("snapshot end.zsnap"), "names a file outside the recording"},
      {QStringLiteral("restore ../%1/other.zsnap").arg(QFileInfo(victim.path()).fileName()),
       "a second restore"},
      {QStringLiteral("restore start.zsnap"), "a second restore"},
      {QStringLiteral("set credits 500"), "set changes the machine"},
      {QStringLiteral("until enabled start"), "until waits"},
      {QStringLiteral("dump"), "dump writes the machine out"},
  };
  const QString path = file("recording.zvs");
  const QByteArray before = contents(path);
  const QByteArray end = contents(file("end.zsnap"));
  for (const Case& c : cases) {
    replace_file(path, after_start(before, c.line.toUtf8()));
    const ReplayOutcome outcome = replay();
    EXPECT_EQ(outcome.code, 2) << c.line.toStdString() << ": " << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QLatin1String(c.says)))
        << c.line.toStdString() << ": " << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QLatin1String("recording.zvs, line 4:")))
        << outcome.message.toStdString();
    EXPECT_EQ(contents(victim_file), "the player's own") << c.line.toStdString();
    EXPECT_EQ(contents(file("end.zsnap")), end) << c.line.toStdString();
  }
  replace_file(path, before);
  EXPECT_EQ(replay().code, 0);
}

// A recording starts from its own start snapshot and from nothing else.
TEST_F(RecordedGame, ARecordingRestoresItsOwnStartOnly) {
  const QString path = file("recording.zvs");
  const QByteArray before = contents(path);
  ASSERT_TRUE(QFile::copy(file("start.zsnap"), file("other.zsnap")));
  struct Case {
    QByteArray from;
    QByteArray to;
    const char* says;
  };
  // Only the exact line "restore start.zsnap" is accepted as the start: another name, a "./"
  // prefix, no restore at all, or an input before it are all refused.
  const Case cases[] = {
      {"restore start.zsnap", "restore other.zsnap", "restores its own start.zsnap, not 'other"},
      {"restore start.zsnap", "restore ./start.zsnap", "restores its own start.zsnap"},
      {"restore start.zsnap", "# no start", "starts by restoring its snapshot"},
      {"restore start.zsnap", "key 32\nrestore start.zsnap", "starts by restoring"},
  };
  for (const Case& c : cases) {
    replace_file(path, QByteArray(before).replace(c.from, c.to));
    const ReplayOutcome outcome = replay();
    EXPECT_EQ(outcome.code, 2) << c.to.data() << ": " << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QLatin1String(c.says)))
        << c.to.data() << ": " << outcome.message.toStdString();
  }
}

// Neither the script nor the ticks can make the replay take memory or time
// without bound: what is past the limits is refused with the reason.
TEST_F(RecordedGame, FilesAndWaitsPastTheLimitsAreRefused) {
  struct Case {
    const char* name;
    const char* file;
    std::function<void(const QString& path, const QByteArray& before)> change;
    const char* says;
  };
  const Case cases[] = {
      {"a script past its size", "recording.zvs",
       [](const QString& path, const QByteArray& before) {
         // before plus "#" plus (kMostRecordingBytes - before.size()) spaces is exactly one byte
         // past the limit.
         replace_file(path,
                      before + "#" + QByteArray(trace::kMostRecordingBytes - before.size(), ' '));
       },
       "is longer than 4194304 bytes"},
      {"the script a device", "recording.zvs",
       [](const QString& path, const QByteArray&) {
         ASSERT_TRUE(QFile::remove(path));
         // A link to /dev/zero gives an endless file, which must be refused as a device and not
         // read.
         ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
       },
       "a device, not a regular file"},
      {"one long wait", "recording.zvs",
       [](const QString& path, const QByteArray& before) {
         // A single wait of 2147483647 ms is on its own far beyond 86400000 ms.
         replace_file(path, after_start(before, "wait 2147483647"));
       },
       "spans more than 24 hours"},
      {"waits that add up", "recording.zvs",
       [](const QString& path, const QByteArray& before) {
         // Two waits of 43200000 ms already make 24 hours, and the game's own span pushes the
         // total past it.
         replace_file(path, after_start(before, "wait 43200000\nkey 32\nwait 43200000"));
       },
       "spans more than 24 hours"},
      {"the ticks past their size", "ticks.txt",
       [](const QString& path, const QByteArray&) {
         QFile f(path);
         // resize pads the ticks file to one byte past kMostTicksBytes.
         ASSERT_TRUE(f.resize(trace::kMostTicksBytes + 1));
       },
       "is longer than 268435456 bytes"},
      {"a tick line past its length", "ticks.txt",
       [](const QString& path, const QByteArray& before) {
         replace_file(path, before.left(before.indexOf('\n') + 1) + QByteArray(5000, '7') +
                                before.mid(before.indexOf('\n')));
       },
       "line 2 is longer than 1024 bytes"},
      {"the ticks a device", "ticks.txt",
       [](const QString& path, const QByteArray&) {
         ASSERT_TRUE(QFile::remove(path));
         ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
       },
       "a device, not a regular file"},
  };
  for (const Case& c : cases) {
    const QString path = file(c.file);
    const QByteArray before = contents(path);
    c.change(path, before);
    const ReplayOutcome outcome = replay();
    EXPECT_EQ(outcome.code, 2) << c.name << ": " << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QLatin1String(c.says)))
        << c.name << ": " << outcome.message.toStdString();
    // The file is removed first because it may now be a link to /dev/zero, and replace_file would
    // otherwise open the device through the link.
    QFile::remove(path);
    replace_file(path, before);
  }
  EXPECT_EQ(replay().code, 0);
}

// A day of the machine's time is within the bound, to the millisecond.
TEST_F(RecordedGame, WaitsUpToTheBoundAreTaken) {
  const QString path = file("recording.zvs");
  const std::variant<trace::RecordingScript, QString> recorded =
      trace::read_recording_script(dir());
  ASSERT_TRUE(std::holds_alternative<trace::RecordingScript>(recorded));
  // The room left under the bound is kMostRecordingSpanMs minus the span the recording already
  // has.
  const int64_t left =
      trace::kMostRecordingSpanMs - std::get<trace::RecordingScript>(recorded).span_ms;
  replace_file(path, after_start(contents(path), QStringLiteral("wait %1").arg(left).toUtf8()));
  const std::variant<trace::RecordingScript, QString> read = trace::read_recording_script(dir());
  ASSERT_TRUE(std::holds_alternative<trace::RecordingScript>(read))
      << std::get<QString>(read).toStdString();
  // Taking exactly the remainder brings the span to the bound and the script is still read, so the
  // limit allows equality.
  EXPECT_EQ(std::get<trace::RecordingScript>(read).span_ms, trace::kMostRecordingSpanMs);
}

// The copies a recording says it holds are the ones its replay must
// write, and no others.
TEST_F(RecordedGame, TheReplayWritesTheCopiesTheRecordingHoldsAndNoOthers) {
  const QString path = file("recording.zvs");
  const QByteArray script = contents(path);
  const QByteArray game = contents(file("game.dat"));
  const QByteArray scores = contents(file("hscore.dat"));
  struct Case {
    const char* name;
    std::function<void()> change;
    int code;
    const char* says;
  };
  const Case cases[] = {
      {"a copy gone", [&] { ASSERT_TRUE(QFile::remove(file("game.dat"))); }, 2,
       "says it holds a copy of game.dat"},
      {"a copy it does not have",
       [&] {
         ASSERT_TRUE(QFile::remove(file("hscore.dat")));
         replace_file(path, QByteArray(script).replace("# copies: game.dat hscore.dat",
                                                       "# copies: game.dat"));
       },
       1, "the replay left a hscore.dat, which the recorded game did not"},
      {"no copies at all",
       [&] {
         ASSERT_TRUE(QFile::remove(file("hscore.dat")));
         ASSERT_TRUE(QFile::remove(file("game.dat")));
         replace_file(
             path, QByteArray(script).replace("# copies: game.dat hscore.dat", "# copies: none"));
       },
       1, "the replay left a game.dat, which the recorded game did not"},
      {"a file of another name",
       [&] {
         replace_file(path, QByteArray(script).replace("# copies: game.dat hscore.dat",
                                                       "# copies: game.dat ../x"));
       },
       2, "copies of game.dat and hscore.dat only, not '../x'"},
      {"a second copies line",
       [&] {
         replace_file(path, QByteArray(script).replace("# copies: game.dat hscore.dat",
                                                       "# copies: game.dat\n# copies: none"));
       },
       2, "line 3: a recording names its copies once"},
      {"a copies line after the start", [&] { replace_file(path, script + "# copies: none\n"); }, 2,
       "a recording names its copies once, before its restore"},
  };
  for (const Case& c : cases) {
    c.change();
    const ReplayOutcome outcome = replay();
    EXPECT_EQ(outcome.code, c.code) << c.name << ": " << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QLatin1String(c.says)))
        << c.name << ": " << outcome.message.toStdString();
    // Every case puts back the script and both copies, because different cases remove different
    // files.
    replace_file(path, script);
    replace_file(file("game.dat"), game);
    replace_file(file("hscore.dat"), scores);
  }
  EXPECT_EQ(replay().code, 0);
}

// A recording made before the recorder named its copies says nothing of
// them: the replay checks the copies it holds, as it always has.
TEST_F(RecordedGame, ARecordingThatNamesNoCopiesIsCheckedByThoseItHolds) {
  const QString path = file("recording.zvs");
  // Without a copies line, the replay compares whichever copies the folder holds.
  replace_file(path, contents(path).replace("# copies: game.dat hscore.dat\n", ""));
  ReplayOutcome outcome = replay();
  EXPECT_EQ(outcome.code, 0) << outcome.message.toStdString();
  EXPECT_TRUE(outcome.message.contains(QLatin1String("game.dat and hscore.dat the same")));
  // Changing hscore.dat's content turns the same replay into code 1, with the file named.
  replace_file(file("hscore.dat"), "another table");
  outcome = replay();
  EXPECT_EQ(outcome.code, 1) << outcome.message.toStdString();
  EXPECT_TRUE(outcome.message.contains(QLatin1String("another hscore.dat")));
}

// Each input is written as a line that the script reader and the reader of
// recordings read back as that very input, whatever a typed name holds.
TEST(RecordedLines, ReadBackAsTheInputsTheyRecord) {
  // The name mixes quotes, a backslash, newline, tab and carriage return, a non-ASCII sign and a
  // '#', so input_text must write it in a form both readers recover unchanged.
  const QString odd = QStringLiteral("A \"B\" \\ C\n\t\r\u00a3 # not a comment");
  const PlayerInput inputs[] = {ClickInput{Control::hold2},
                                KeyInput{48},
                                MenuInput{MenuCommand::exgam},
                                ButtonInput{SideWindow::Highscore, "Command2"},
                                NameInput{odd},
                                TypeInput{odd},
                                CloseInput{},
                                CloseInput{SideWindow::Entername}};
  for (const PlayerInput& input : inputs) {
    const QString line = trace::input_text(input);
    // The line must read back as the same input through both readers: the script parser and, after
    // tokenize, the recording line parser.
    EXPECT_EQ(std::get<PlayerInput>(*parse_line(line)), input) << line.toStdString();
    EXPECT_EQ(std::get<PlayerInput>(*trace::parse_recording_line(trace::tokenize(line))), input)
        << line.toStdString();
  }
}

}  // namespace
}  // namespace zorvane::sim
