/*
 * Tests the Online Help command (condial) with a help page written into the program folder before
 * boot. The fixture records each URL offered to the desktop in help_pages, and desktop_shows_help
 * decides whether the desktop takes it. When the desktop takes the page, no window opens. When it
 * refuses, the machine window makes its own HelpWindow on the same URL and reuses it on later
 * requests.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "ui/side_windows/help_window.h"
#include "wait_for.h"
#include "window_fixture.h"

namespace zorvane::ui {
namespace {

using testing::wait_for;

// "Online Help" on a desktop that cannot hand the page to a browser.
class HelpWindowTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    // The page must exist before load_and_boot so that the command finds it at help/index.html.
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("help")));
    QFile page(QDir(program.path()).filePath(QStringLiteral("help/index.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    const QByteArray html("<html><body><h1>How to play</h1><p>Press Start.</p></body></html>");
    // write() returns the count of bytes written, so comparing it with the size catches a short
    // write.
    ASSERT_EQ(page.write(html), html.size());
    ASSERT_TRUE(page.flush());
    page.close();
    load_and_boot();
    window.activateWindow();
    // The window must be active so that the later focus and Escape checks have a known active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
};

TEST_F(HelpWindowTest, ADesktopThatTakesThePageGetsItAndNoWindowOpens) {
  menu(MenuCommand::condial);
  // The one URL was accepted by the desktop, so no help window was created.
  EXPECT_EQ(help_pages.size(), 1);
  EXPECT_EQ(window.help_window(), nullptr);
}

TEST_F(HelpWindowTest, WithoutABrowserThePageIsReadInAWindowThatEscapeCloses) {
  desktop_shows_help = false;
  menu(MenuCommand::condial);
  ASSERT_EQ(help_pages.size(), 1) << "the desktop was asked first";
  HelpWindow* help = window.help_window();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->isWindow());
  // The fallback window loads exactly the URL that the desktop refused.
  EXPECT_EQ(help->source(), help_pages[0]);
  EXPECT_TRUE(help->toPlainText().contains(QStringLiteral("Press Start.")));
  EXPECT_FALSE(help->accessibleName().isEmpty());
  EXPECT_FALSE(help->windowTitle().isEmpty());
  ASSERT_TRUE(wait_for([&] { return QApplication::activeWindow() == help; }));

  // A null target sends Escape to the widget that has the focus, here inside the active help
  // window.
  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
  EXPECT_FALSE(help->isVisible());

  menu(MenuCommand::condial);
  // The second request shows the hidden window again instead of making a new one.
  EXPECT_EQ(window.help_window(), help) << "one window, shown again";
  EXPECT_TRUE(help->isVisible());
}

TEST_F(HelpWindowTest, AMissingPageSaysWhereItBelongs) {
  ASSERT_TRUE(QFile::remove(QDir(program.path()).filePath(QStringLiteral("help/index.html"))));
  desktop_shows_help = false;
  menu(MenuCommand::condial);
  ASSERT_NE(window.help_window(), nullptr);
  // value(0) yields an empty URL if nothing was offered; otherwise the text must name the page's
  // local path.
  EXPECT_TRUE(window.help_window()->toPlainText().contains(help_pages.value(0).toLocalFile()));
}

}  // namespace
}  // namespace zorvane::ui
