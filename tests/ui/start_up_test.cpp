/*
 * Checks the program's start-up: the splash window's timed hand-over to the machine window, the
 * boot show, and reading the saved files of the data folder. The tests drive time with advance and
 * load the window directly. One test moves a damaged file aside and confirms that the player is
 * told about it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <memory>

#include "core/splash.h"
#include "message_box_answerer.h"
#include "presentation/display.h"
#include "ui/window/splash_window.h"
#include "window_fixture.h"

namespace zorvane::ui {
namespace {

using StartUpTest = testing::WindowTest;

// The hand-over is pinned at exactly 3500 ms. At 3499 the splash is still up, and one more
// millisecond loads the window.
TEST_F(StartUpTest, TheSplashGivesWayToTheMachineAfterThreeAndAHalfSeconds) {
  window.show_splash();
  ASSERT_NE(window.splash(), nullptr);
  EXPECT_TRUE(window.splash()->isVisible());
  EXPECT_EQ(window.splash()->objectName(), QStringLiteral("Software"));
  EXPECT_EQ(window.splash()->size(), QSize(468, 60));
  EXPECT_FALSE(window.isVisible());
  EXPECT_FLOAT_EQ(m().state.version_number, 1.13F);
  EXPECT_FALSE(m().timers.is_enabled(TimerId::butflash)) << "the machine window has not loaded";

  advance(3499);
  EXPECT_FALSE(window.loaded());
  EXPECT_TRUE(window.splash()->isVisible());

  advance(1);
  EXPECT_TRUE(window.loaded());
  EXPECT_FALSE(window.splash()->isVisible());
  EXPECT_TRUE(window.isVisible());
  // Both the wall clock and the machine timers read zero at the moment of loading, not at the
  // moment the splash appeared.
  EXPECT_EQ(window.wall_clock().elapsed(), 0) << "the window's time starts as it loads";
  EXPECT_EQ(m().timers.now(), 0);
  EXPECT_TRUE(m().timers.is_enabled(TimerId::init_timer)) << "the boot show runs";
  EXPECT_FALSE(m().timers.is_enabled(TimerId::Timer1));
}

// The program shows the splash before it makes the window; the window
// takes that one on and runs it as its own.
TEST_F(StartUpTest, ASplashShownBeforeTheWindowIsTheOneThatGivesWay) {
  auto shown = std::make_unique<SplashWindow>();
  shown->show();
  // A raw pointer is kept before ownership moves, so the test can confirm the window uses this
  // very splash.
  const SplashWindow* early = shown.get();
  window.show_splash(std::move(shown));
  EXPECT_EQ(window.splash(), early);
  EXPECT_TRUE(early->isVisible());
  advance(3500);
  EXPECT_TRUE(window.loaded());
  EXPECT_FALSE(early->isVisible());
}

TEST_F(StartUpTest, TheBootShowEndsWithTheCreditLineAndStartLit) {
  load_and_boot();
  EXPECT_TRUE(shown_text(m().panel.cells).contains(QStringLiteral("20"))) << "the credit count";
  EXPECT_TRUE(is_enabled(m(), Control::start));
  EXPECT_FLOAT_EQ(m().state.credits, 20);
}

TEST_F(StartUpTest, StartUpReadsTheSavedFilesOfTheDataFolder) {
  QFile game(data_file("game.dat"));
  ASSERT_TRUE(game.open(QIODevice::WriteOnly));
  // Lines are CRLF-separated. The test expects the first to become money_in, the third reel_speed,
  // and the quoted "off" the sound setting, which is shown as checked menu items.
  game.write(
      "150\r\n90\r\n2\r\n125\r\n3\r\n1\r\n4\r\n5\r\n\r\n3\r\n4\r\n5\r\n2\r\n\"off\"\r\n\"\"\r\n0\r"
      "\n");
  game.close();

  window.load();
  EXPECT_FLOAT_EQ(m().state.money_in, 150);
  EXPECT_EQ(m().state.reel_speed, 2);
  EXPECT_EQ(m().state.sound_setting, QStringLiteral("off"));
  EXPECT_TRUE(window.menus().action(MenuCommand::soundoff)->isChecked());
  EXPECT_TRUE(window.menus().action(MenuCommand::sre)->isChecked());
}

TEST_F(StartUpTest, ADamagedFileIsKeptAsideAndThePlayerIsTold) {
  QFile scores(data_file("hscore.dat"));
  ASSERT_TRUE(scores.open(QIODevice::WriteOnly));
  scores.write("not a table\r\n");
  scores.close();

  // The message box is answered with Ok as it appears, so load can return.
  testing::MessageBoxAnswerer answerer(QMessageBox::Ok);
  window.load();
  ASSERT_EQ(answerer.seen.size(), 1);
  EXPECT_TRUE(answerer.seen[0].text.contains(QStringLiteral("hscore.dat")));
  EXPECT_FALSE(QFile::exists(data_file("hscore.dat"))) << "moved aside, not overwritten";
  // The machine's time stays at zero while the message is up, and starts only once it is
  // dismissed.
  EXPECT_EQ(m().timers.now(), 0) << "the machine's time starts once the message is read";
  EXPECT_TRUE(m().timers.is_enabled(TimerId::init_timer));
}

}  // namespace
}  // namespace zorvane::ui
