#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "machine/save_and_exit.h"
#include "played_machine.h"
#include "sim/replay.h"
#include "sim/script_parser.h"

namespace zorvane::sim {
namespace {

using testing::Player;
using testing::TracedMachine;

QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void replace_file(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// A game recorded as the window records one: every draw, every input and
// tick, the player leaving at the end, and the files the machine left.
class RecordedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    TracedMachine played(21);
    played.m.state.credits = 60;
    played.m.state.drift = 40;
    Recorder recorder(played.m, {QStringLiteral("a test game")}, true);
    played.listened.record_into(&recorder);
    Player player{5};
    testing::play(played.m, player, 400, nullptr, &recorder);
    save_and_exit(played.m);
    recorder.input(played.m, close_line());
    played.listened.record_into(nullptr);

    QStringList kept;
    for (const SavedFile f : {SavedFile::game, SavedFile::high_scores}) {
      const QString path = files.filePath(saved_file_name(f));
      ASSERT_TRUE(played.storage.files.count(f)) << "the game left no " << path.toStdString();
      replace_file(path, played.storage.files.at(f));
      kept << path;
    }
    ASSERT_FALSE(recorder.finish(played.m, dir(), kept).has_value());
  }

  QString dir() const { return folder.path(); }
  QString file(const char* name) const { return QDir(dir()).filePath(QLatin1String(name)); }
  ReplayOutcome replay() const { return replay_recording(dir(), QStringLiteral("/opt/zorvane")); }

  QTemporaryDir folder;
  QTemporaryDir files_folder;
  QDir files{files_folder.path()};
};

TEST_F(RecordedGame, ReplaysTickForTickToTheSameEndAndFiles) {
  const ReplayOutcome outcome = replay();
  EXPECT_EQ(outcome.code, 0) << outcome.message.toStdString();
  EXPECT_TRUE(outcome.message.contains(QLatin1String("went as recorded")));
  const QString script = QString::fromUtf8(contents(file("recording.zvs")));
  EXPECT_TRUE(script.startsWith(QLatin1String("# a test game\nrestore start.zsnap\n")));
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
    const qsizetype at = script.indexOf("\ndraws ") + 7;
    // A reel position drawn otherwise: 1 becomes 2, anything else 1.
    script[at] = script[at] == '1' && script[at + 1] == ' ' ? '2' : '1';
    if (script[at + 1] != ' ' && script[at + 1] != '\n') script.remove(at + 1, 1);
    return script;
  };
  const Case cases[] = {
      {"a draw", "recording.zvs", first_draw_changed, 1, "tick "},
      {"an input left out", "recording.zvs",
       [](QByteArray s) { return s.replace("\nclick start\n", "\n"); }, 1, "tick "},
      {"the end", "end.zsnap",
       [](QByteArray s) { return s.replace("var.exit_pending ", "var.exit_pending 1"); }, 1,
       "var.exit_pending"},
      {"a tick", "ticks.txt",
       [](QByteArray s) {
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
    replace_file(path, before);
  }
  EXPECT_EQ(replay().code, 0);
}

// The recorder writes each input as a line the script reader reads back as
// that very input, whatever a typed name holds.
TEST(RecordedLines, ReadBackAsTheInputsTheyRecord) {
  const QString odd = QStringLiteral("A \"B\" \\ C\n\t\r\u00a3 # not a comment");
  const auto read = [](const QString& line) { return *parse_line(line); };
  EXPECT_EQ(std::get<ClickCommand>(read(click_line(Control::hold2))).control, Control::hold2);
  EXPECT_EQ(std::get<KeyCommand>(read(key_line(48))).code, 48);
  EXPECT_EQ(std::get<MenuItemCommand>(read(menu_line(MenuCommand::exgam))).command,
            MenuCommand::exgam);
  const auto button = std::get<ButtonCommand>(read(button_line(SideWindow::Highscore, "Command2")));
  EXPECT_EQ(button.window, SideWindow::Highscore);
  EXPECT_EQ(button.control, "Command2");
  EXPECT_EQ(std::get<NameCommand>(read(name_line(odd))).text, odd);
  EXPECT_EQ(std::get<TypeCommand>(read(type_line(odd))).text, odd);
  EXPECT_FALSE(std::get<CloseCommand>(read(close_line())).window.has_value());
  EXPECT_EQ(std::get<CloseCommand>(read(close_line(SideWindow::Entername))).window,
            SideWindow::Entername);
}

}  // namespace
}  // namespace zorvane::sim
