/*
 * Records the player's games in one machine window, then plays the recording back in a second
 * window whose clock only the test moves, and checks what the viewer sees and what the viewer
 * cannot change. Each fixture test calls record_games first, which plays, leaves and finishes the
 * recording before play_back starts. watch then moves the viewer's clock in 100 ms steps, catching
 * the wall clock up and letting Qt deliver events after each step. Results are compared as
 * snapshot text against the recording's end snapshot, and the player's data folder is compared
 * byte for byte before and after. The last test plays a moment kept by the simulator rather than
 * one recorded in the window.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

#include "../support/file_contents.h"
#include "core/machine_snapshot.h"
#include "recorded_game.h"
#include "sim/play/play_command.h"
#include "ui/recording/playback_random.h"
#include "ui/recording/playback_status.h"

using zorvane::testing::file_contents;

namespace zorvane::ui {
namespace {

// A recording of the player's games, played back in a second window on a
// clock of its own, beside a data folder of the viewer's that must stay as
// it is.
class PlaybackTest : public testing::RecordedGameTest {
 protected:
  // The viewer runs on viewer_now, a clock apart from the player's `now`, so moving one never
  // moves the other. viewer is declared after playback_random, so the generator it is given is
  // already built.
  PlaybackTest()
      : viewer(MachineConfig{program.path()}, playback_random, nullptr,
               [this] { return viewer_now; }) {
    // Were a playback to open a data folder, it would be the player's.
    viewer.set_data_folder_sources({data.path(), {}, {}, {}});
    // Counting the ends lets a test tell whether the playback window itself was left, and how many
    // times.
    viewer.set_end_handler([this] { ++viewer_ends; });
  }

  // The order matters: the recording must be finished before it can be played back. The player's
  // files are taken after leave, so they include what the leaving saved; they are the baseline
  // that no playback may change.
  void record_games() {
    play_games();
    leave();
    ASSERT_EQ(window.finish_recording(), std::nullopt);
    recorded_files = players_files();
    ASSERT_FALSE(recorded_files.isEmpty());
    ASSERT_EQ(viewer.play_back(recording.path(), playback_random), std::nullopt);
  }

  // Steps are 100 ms, rounded up: watch(40000) makes 400 steps, and watch(150) makes two, or 200
  // ms.
  void watch(int64_t ms) {
    for (int64_t step = 0; step < ms; step += 100) {
      viewer_now += 100;
      viewer.wall_clock().catch_up();
      QApplication::processEvents();
    }
  }

  // Snapshot text compares directly with the bytes of a recorded snapshot file and shows where two
  // machines differ.
  QByteArray viewed_machine() { return snapshot_text(capture(viewer.machine())); }

  // Every file of the player's data folder, with its bytes.
  QList<std::pair<QString, QByteArray>> players_files() const {
    QList<std::pair<QString, QByteArray>> files;
    // Only files are listed, dot files included. Both listings come back in the same sorted order,
    // so two lists are equal only when the names and bytes match.
    for (const QString& name : QDir(data.path()).entryList(QDir::Files | QDir::Hidden)) {
      files.push_back({name, file_contents(QDir(data.path()).filePath(name))});
    }
    return files;
  }

  // Filled by record_games; stays empty in tests that never call it.
  QList<std::pair<QString, QByteArray>> recorded_files;
  // Virtual milliseconds on the viewer's clock, starting at 0.
  int64_t viewer_now = 0;
  int viewer_ends = 0;
  PlaybackRandom playback_random;
  MachineWindow viewer;
};

TEST_F(PlaybackTest, APlaybackReachesTheRecordedEndAndStays) {
  record_games();
  EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Zorvane"));
  ASSERT_NE(viewer.playback_status(), nullptr);
  EXPECT_EQ(viewer.playback_status()->state(), PlaybackStatus::State::playing);

  // 40 seconds is taken to be longer than the whole recording.
  watch(40000);
  EXPECT_EQ(viewer.playback_status()->state(), PlaybackStatus::State::finished)
      << viewer.playback_status()->state_text().toStdString();
  EXPECT_EQ(viewed_machine(), file_contents(in_recording(trace::kEndSnapshot)));
  // Reaching the end does not call the end handler; only leaving the window does.
  EXPECT_EQ(viewer_ends, 0) << "the window stays until the viewer leaves";
  EXPECT_TRUE(viewer.isVisible());
  const QByteArray finished = viewed_machine();
  // Five more seconds after the end must leave the machine as it was.
  watch(5000);
  EXPECT_EQ(viewed_machine(), finished) << "nothing runs after the end";

  // Closing is what calls the end handler, exactly once.
  viewer.close();
  EXPECT_EQ(viewer_ends, 1);
  EXPECT_EQ(players_files(), recorded_files) << "a playback writes no file of the player's";
}

TEST_F(PlaybackTest, PauseHoldsTheClockAndGoingOnDoesNotJump) {
  record_games();
  watch(3000);
  // The machine's virtual time after 3 s of playback, which is where the clock must take up again
  // after the pause.
  const int64_t at = viewer.machine().timers.now();
  viewer.pause_item()->trigger();
  EXPECT_EQ(viewer.playback_status()->state(), PlaybackStatus::State::paused);
  const QByteArray paused = viewed_machine();
  // Twenty seconds of wall clock pass while paused, and none of them may reach the machine.
  watch(20000);
  EXPECT_EQ(viewed_machine(), paused);

  viewer.pause_item()->trigger();
  EXPECT_EQ(viewer.playback_status()->state(), PlaybackStatus::State::playing);
  // elapsed equals the time at the pause, so the 20 paused seconds are not counted and the
  // playback does not leap ahead to catch up.
  EXPECT_EQ(viewer.wall_clock().elapsed(), at) << "virtual time goes on where it stopped";
  watch(40000);
  EXPECT_EQ(viewed_machine(), file_contents(in_recording(trace::kEndSnapshot)));
}

// The machine's keys do nothing in a playback, so a key of its own pauses
// it for a viewer without a mouse.
TEST_F(PlaybackTest, PPausesAndResumesAPlayback) {
  record_games();
  watch(3000);
  // The key clicks only reach the window once it is active, so the test waits for that first.
  viewer.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
  QTest::keyClick(&viewer, Qt::Key_P);
  EXPECT_EQ(viewer.playback_status()->state(), PlaybackStatus::State::paused);
  QTest::keyClick(&viewer, Qt::Key_P);
  EXPECT_EQ(viewer.playback_status()->state(), PlaybackStatus::State::playing);
}

TEST_F(PlaybackTest, TheViewersInputsDoNothingAndLeavingSavesNothing) {
  record_games();
  watch(3000);
  const QByteArray before = viewed_machine();
  // Space is the key that starts a free spin in play_games; here it must do nothing.
  QTest::keyClick(&viewer, Qt::Key_Space);
  viewer.menus().action(MenuCommand::newgame)->trigger();
  viewer.menus().action(MenuCommand::inscoinmenu)->trigger();
  QTest::mouseClick(&viewer.view(), Qt::LeftButton, {},
                    viewer.view().widget_rect(control_place(Control::start).rect).center());
  QApplication::processEvents();
  EXPECT_EQ(viewed_machine(), before);

  // Exit must end the playback at once, even though the recorded games end with a high score to be
  // named.
  viewer.menus().action(MenuCommand::exgam)->trigger();
  EXPECT_EQ(viewer_ends, 1) << "Exit leaves at once, without the name entry";
  EXPECT_FALSE(viewer.machine().windows.entername.open);
  const QByteArray left = viewed_machine();
  watch(40000);
  EXPECT_EQ(viewed_machine(), left) << "the playback ended with the leaving";
  EXPECT_EQ(players_files(), recorded_files);
}

// A recording may begin with side windows open and options set; the
// playback shows all of it from the first moment.
TEST_F(PlaybackTest, ThePlaybackShowsTheWholeMachineItStartsFrom) {
  // The recording is made directly with trace::Recorder instead of play_games, so that its start
  // snapshot holds the statistics window open and the sre option checked.
  window.load();
  ASSERT_TRUE(run_until([&] { return start_lit(); }, 14000));
  window.menus().action(MenuCommand::sre)->trigger();
  window.menus().action(MenuCommand::statscreen)->trigger();
  advance(1000);
  ASSERT_TRUE(m().windows.statistics.open);
  // The recorder starts and finishes with no time passing between, so the recording spans no time
  // and one step reaches its end.
  trace::Recorder recorder(m(), {}, /*draws_recorded=*/true);
  ASSERT_EQ(recorder.finish(m(), recording.path()), std::nullopt);

  ASSERT_EQ(viewer.play_back(recording.path(), playback_random), std::nullopt);
  SideForm* books = viewer.side_windows().form(SideWindow::Statistics);
  ASSERT_NE(books, nullptr);
  EXPECT_TRUE(books->widget().isVisible());
  EXPECT_TRUE(viewer.menus().action(MenuCommand::sre)->isChecked());
  EXPECT_FALSE(viewer.menus().action(MenuCommand::fre)->isChecked());
  EXPECT_EQ(viewer.playback_status()->state(), PlaybackStatus::State::playing);
  // A single 100 ms step finishes a recording that spans no time.
  watch(100);
  EXPECT_EQ(viewer.playback_status()->state(), PlaybackStatus::State::finished);
}

// A recording that has lost a draw parts from the machine: the playback
// stops there and says why, and the program goes on.
TEST_F(PlaybackTest, APlaybackThatPartsFromItsRecordingStopsAndSaysWhy) {
  play_games();
  leave();
  ASSERT_EQ(window.finish_recording(), std::nullopt);
  recorded_files = players_files();
  const QString script_path = in_recording(trace::kRecordingScript);
  QByteArray script = file_contents(script_path);
  // Takes the first line of recorded draws, so the playback runs short of a draw the machine asks
  // for.
  const qsizetype from = script.indexOf("\ndraws ");
  ASSERT_GE(from, 0);
  // The cut runs from the newline before the line up to the newline after it. For example,
  // "a\ndraws 3\nb" loses "\ndraws 3" and becomes "a\nb".
  script.remove(from, script.indexOf('\n', from + 1) - from);
  QFile out(script_path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(out.write(script), script.size());
  out.close();

  // The playback is still accepted; it only parts from the recording when the missing draw is
  // reached.
  ASSERT_EQ(viewer.play_back(recording.path(), playback_random), std::nullopt);
  watch(40000);
  // Stopped is a separate state from finished, and it comes with a reason that names the draw.
  EXPECT_EQ(viewer.playback_status()->state(), PlaybackStatus::State::stopped);
  EXPECT_TRUE(viewer.playback_status()->state_text().contains(QLatin1String("draw")))
      << viewer.playback_status()->state_text().toStdString();
  // Stopping does not end the program.
  EXPECT_EQ(viewer_ends, 0);
  EXPECT_EQ(players_files(), recorded_files);
}

TEST_F(PlaybackTest, AFolderWithoutAPlayableRecordingIsRefused) {
  struct Case {
    const char* script;  // nullptr: no script at all
    const char* reason;
    // What stands in the script's place, when not a file.
    const char* fifo = nullptr;
    // A recording passed on may hold a machine no rule can run from.
    bool unsafe_start = false;
  };
  // For each case, the script text (or none) to write, and the words the refusal must contain. The
  // last two cases put a FIFO in the script's place and start from a machine with an impossible
  // payout_step.
  const Case cases[] = {
      {nullptr, "holds no recording"},
      {"click start\n", "starts by restoring"},
      {"restore missing.zsnap\n", "restores its own start.zsnap, not 'missing.zsnap'"},
      {"# nothing but a comment\n", "restores no snapshot"},
      {"restore start.zsnap\nuntil enabled start\n", "line 2: a recording holds no such line"},
      {"restore start.zsnap\nclick nowhere\n", "line 2: unknown control"},
      {"restore start.zsnap\nsnapshot ../taken.zsnap\n", "line 2: a recording holds no such line"},
      {"restore start.zsnap\nrestore start.zsnap\n",
       "line 2: a recording holds no such line: a second restore"},
      {"restore start.zsnap\nwait 2147483647\n", "line 2: the recording spans more than"},
      {nullptr, "a FIFO, not a regular file", "fifo"},
      {"restore start.zsnap\n", "payout_step is 30000", nullptr, true},
  };
  // The same captured machine, with payout_step set to 30000, is written as the start snapshot
  // only for the case that asks for it.
  MachineImage unsafe = capture(m());
  unsafe.state.payout_step = 30000;
  for (const Case& c : cases) {
    // The start snapshot is rewritten for every case, so the unsafe start of one case does not
    // carry over into the next.
    ASSERT_TRUE(write_snapshot_file(in_recording(trace::kStartSnapshot),
                                    c.unsafe_start ? unsafe : capture(m())) == std::nullopt);
    // Removing the script first leaves the nullptr cases with no script at all, and lets mkfifo
    // create its FIFO.
    QFile::remove(in_recording(trace::kRecordingScript));
    if (c.script) {
      QFile script(in_recording(trace::kRecordingScript));
      ASSERT_TRUE(script.open(QIODevice::WriteOnly));
      script.write(c.script);
    }
    // Nothing writes into the FIFO: a reader that waited on it would wait
    // for ever.
    if (c.fifo) {
      // A FIFO with mode 0600 stands where the script file would be; the refusal must come without
      // the FIFO being read.
      ASSERT_EQ(
          ::mkfifo(QFile::encodeName(in_recording(trace::kRecordingScript)).constData(), 0600), 0);
    }
    // Each case uses a fresh window and generator with no test clock, so no earlier refusal can
    // leave state behind.
    PlaybackRandom chance_of_viewer;
    MachineWindow refused(MachineConfig{program.path()}, chance_of_viewer);
    const std::optional<QString> reason = refused.play_back(recording.path(), chance_of_viewer);
    ASSERT_TRUE(reason.has_value()) << c.reason;
    EXPECT_TRUE(reason->contains(QLatin1String(c.reason))) << reason->toStdString();
    // A refused recording never shows the window.
    EXPECT_FALSE(refused.isVisible());
    // Checked in every case: the "snapshot ../taken.zsnap" line must never have written outside
    // the recording folder.
    EXPECT_FALSE(QFile::exists(QDir(recording.path()).filePath(QStringLiteral("../taken.zsnap"))));
  }
}

// The clock of a snapshot file, in virtual milliseconds.
int64_t clock_of(const QByteArray& snapshot) {
  // Returns the number on the first line that starts with "clock ": "clock 5400" gives 5400. A
  // snapshot with no such line gives -1, and toLongLong gives 0 for a line whose value is not a
  // number.
  for (const QByteArray& line : snapshot.split('\n')) {
    if (line.startsWith("clock ")) return line.mid(6).toLongLong();
  }
  return -1;
}

// A moment the simulator kept starts from its machine's generator rather
// than from recorded draws, and plays in the window all the same.
TEST(KeptMomentPlayback, PlaysToTheEndTheSimulatorReached) {
  QTemporaryDir keep;
  QTemporaryDir program;
  ASSERT_TRUE(keep.isValid() && program.isValid());
  // Plays 2000 simulated games from seed 5 with the advice strategy and keeps notable moments
  // under keep; the simulator must exit with 0.
  ASSERT_EQ(
      sim::run_play({QStringLiteral("zorvane-sim"), QStringLiteral("play"),
                     QStringLiteral("--games"), QStringLiteral("2000"), QStringLiteral("--seed"),
                     QStringLiteral("5"), QStringLiteral("--strategy"), QStringLiteral("advice"),
                     QStringLiteral("--keep"), keep.path()}),
      0);
  const QDir moment(QDir(keep.path()).filePath(QStringLiteral("longest-streak")));
  const QByteArray start = file_contents(moment.filePath(QStringLiteral("start.zsnap")));
  const QByteArray end = file_contents(moment.filePath(QStringLiteral("end.zsnap")));
  ASSERT_FALSE(end.isEmpty());
  // The start names a real generator, which is the case this test is about: draws come from that
  // generator, not from a recorded list.
  ASSERT_TRUE(start.contains("\ngenerator ") && !start.contains("\ngenerator none"));

  PlaybackRandom chance;
  int64_t now = 0;
  MachineWindow viewer(MachineConfig{program.path()}, chance, nullptr, [&now] { return now; });
  viewer.set_end_handler([] {});
  ASSERT_EQ(viewer.play_back(moment.path(), chance), std::nullopt);
  // How long the moment runs in virtual milliseconds, from its start clock to its end clock.
  const int64_t length = clock_of(end) - clock_of(start);
  ASSERT_GT(length, 0);
  // Steps one second past the end, so the last tick is sure to have run before the state is
  // checked.
  for (int64_t t = 0; t <= length + 1000; t += 100) {
    now += 100;
    viewer.wall_clock().catch_up();
    QApplication::processEvents();
  }
  EXPECT_EQ(viewer.playback_status()->state(), PlaybackStatus::State::finished)
      << viewer.playback_status()->state_text().toStdString();
  EXPECT_EQ(snapshot_text(capture(viewer.machine())), end);
}

}  // namespace
}  // namespace zorvane::ui
