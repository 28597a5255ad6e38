/*
 * Covers how the machine window ends: a close request and a caught termination signal, tried after
 * loading, during the splash, and while a high-score name is being asked for. The WindowTest
 * fixture supplies the window, the machine through m(), paths through data_file, and the ends
 * counter the tests read after each exit. The checks look at whether game.dat and hscore.dat were
 * written and what they begin with. load_and_boot runs first wherever there should be something to
 * save, while show_splash alone leaves nothing read.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <csignal>

#include "../support/file_contents.h"
#include "ui/side_windows/entername_form.h"
#include "ui/window/termination_signals.h"
#include "wait_for.h"
#include "window_fixture.h"

using zorvane::testing::file_contents;

namespace zorvane::ui {
namespace {

using LeavingTest = testing::WindowTest;

TEST_F(LeavingTest, ClosingTheWindowSavesAndEndsTheGame) {
  load_and_boot();
  // close() returns false because the close event is refused. Even so, the game ends once and
  // exit_pending is set.
  EXPECT_FALSE(window.close()) << "the window refuses to close";
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(m().state.exit_pending, 1);
  EXPECT_FALSE(file_contents(data_file("game.dat")).isEmpty());
  EXPECT_FALSE(file_contents(data_file("hscore.dat")).isEmpty());
}

TEST_F(LeavingTest, ClosingWithAHighScoreAsksForTheName) {
  load_and_boot();
  // With a bank of 30, a close opens the name form instead of ending, and start goes dark
  // meanwhile.
  m().state.bank = 30;
  window.close();
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(window.isVisible()) << "the machine stays in view while the name is asked for";
  SideForm* name = window.side_windows().form(SideWindow::Entername);
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(name->widget().isVisible());
  EXPECT_FALSE(is_enabled(m(), Control::start));

  // A repeated close while the form is up still does not end the game.
  window.close();
  EXPECT_EQ(ends, 0) << "a second close leads back to the name";
}

TEST_F(LeavingTest, TheWindowCannotBeClosedBeforeItHasLoaded) {
  window.show_splash();
  window.close();
  EXPECT_EQ(ends, 0);
  // Because nothing was loaded, a refused close during the splash creates no game file.
  EXPECT_FALSE(QFile::exists(data_file("game.dat")));
}

TEST_F(LeavingTest, ASignalSavesBothFilesAndEnds) {
  load_and_boot();
  m().state.money_in = 321;
  window.end_on_signal();
  EXPECT_EQ(ends, 1);
  // game.dat begins with money_in and a CRLF, so the 321 set above is its first line.
  EXPECT_TRUE(file_contents(data_file("game.dat")).startsWith("321\r\n"));
  EXPECT_FALSE(file_contents(data_file("hscore.dat")).isEmpty());
}

TEST_F(LeavingTest, ASignalDuringTheSplashWritesNothing) {
  QFile game(data_file("game.dat"));
  ASSERT_TRUE(game.open(QIODevice::WriteOnly));
  // The file is written before the splash so the test can show that a signal leaves existing
  // contents alone.
  game.write("kept");
  game.close();
  window.show_splash();
  window.end_on_signal();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(file_contents(data_file("game.dat")), QByteArray("kept"))
      << "nothing was read, so nothing may be written over it";
}

TEST_F(LeavingTest, ASignalWhileTheNameIsAskedForKeepsTheScore) {
  load_and_boot();
  m().state.bank = 30;
  window.close();
  // form() returns the SideForm base; the cast reaches name_box, which belongs to EnternameForm.
  auto* form = dynamic_cast<EnternameForm*>(window.side_windows().form(SideWindow::Entername));
  ASSERT_NE(form, nullptr);
  form->name_box()->setText(QStringLiteral("ANN"));

  // The signal ends the game with the typed name, even though the form was never confirmed.
  window.end_on_signal();
  EXPECT_EQ(ends, 1);
  const QByteArray table = file_contents(data_file("hscore.dat"));
  EXPECT_TRUE(table.startsWith("30\r\n")) << table.constData();
  EXPECT_TRUE(table.contains("\"ANN         \"")) << table.constData();
}

TEST(TerminationSignals, ASignalIsHandledOnTheEventThread) {
  int heard = 0;
  {
    // The callback records the signal number, and heard stays 0 until the event loop runs it.
    const TerminationSignals signals_caught([&heard](int signal) { heard = signal; });
    ASSERT_TRUE(signals_caught.active());
    ::raise(SIGTERM);
    EXPECT_EQ(heard, 0) << "nothing runs inside the signal handler";
    // wait_for spins until the callback has run; the final check confirms the number it received
    // was SIGTERM.
    EXPECT_TRUE(testing::wait_for([&] { return heard != 0; }));
  }
  EXPECT_EQ(heard, SIGTERM);
}

}  // namespace
}  // namespace zorvane::ui
