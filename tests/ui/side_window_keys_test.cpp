#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "message_box_answerer.h"
#include "storage/high_score_file.h"
#include "ui/side_windows/highscore_form.h"
#include "ui/side_windows/statistics_form.h"
#include "wait_for.h"
#include "window_fixture.h"

namespace zorvane::ui {
namespace {

using testing::wait_for;

// The player at the machine window, typing as a player does: every key goes
// to whatever has the keyboard focus.
class SideWindowKeysTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    load_and_boot();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (std::size_t i = 0; i < kHighScoreEntries; ++i) {
      m().state.hiscore_value[i] = static_cast<float>(100 - i);
      m().state.hiscore_name[i] = QStringLiteral("PLAYER%1").arg(i, 3, 10, QLatin1Char('0'));
    }
  }

  static void type(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }

  // The player clicks the side window to turn to it. A tool window counts
  // as active while its owner is, so the wait is for the application's own
  // active window.
  static void turn_to(QWidget& side) {
    side.activateWindow();
    ASSERT_TRUE(wait_for([&] { return QApplication::activeWindow() == &side; }));
  }

  QWidget& opened(SideWindow which) {
    menu(which == SideWindow::Highscore ? MenuCommand::hscoremenu : MenuCommand::statscreen);
    SideForm* form = window.side_windows().form(which);
    EXPECT_NE(form, nullptr);
    return form->widget();
  }

  bool record_open(SideWindow which) {
    return which == SideWindow::Highscore ? m().windows.highscore.open
                                          : m().windows.statistics.open;
  }

  auto table() { return m().state.hiscore_value; }
};

const SideWindow kQuietWindows[] = {SideWindow::Highscore, SideWindow::Statistics};

TEST_F(SideWindowKeysTest, TheTableAndTheBooksOpenAboveTheMachineAndLeaveItTheKeys) {
  for (const SideWindow which : kQuietWindows) {
    SCOPED_TRACE(static_cast<int>(which));
    QWidget& side = opened(which);
    ASSERT_TRUE(side.isVisible());
    ASSERT_NE(side.windowHandle(), nullptr);
    EXPECT_EQ(side.windowHandle()->transientParent(), window.windowHandle())
        << "the window manager keeps it above the machine window";
    EXPECT_EQ(QApplication::activeWindow(), &window);

    const float credits = m().state.credits;
    ASSERT_TRUE(is_enabled(m(), Control::start));
    type(Qt::Key_Space);
    EXPECT_FLOAT_EQ(m().state.credits, credits - 1) << "Space is the machine's Start";
    EXPECT_TRUE(side.isVisible());
    advance(20000);
    window.side_windows().hide(which);
  }
}

TEST_F(SideWindowKeysTest, TurnedToTheTableSpaceGoesBackAndKeepsTheScores) {
  const auto scores = table();
  QWidget& side = opened(SideWindow::Highscore);
  turn_to(side);
  EXPECT_EQ(QApplication::focusWidget(), dynamic_cast<HighscoreForm&>(side).back_button());
  type(Qt::Key_Space);
  EXPECT_EQ(table(), scores);
  EXPECT_FALSE(m().windows.highscore.open);
  EXPECT_FALSE(side.isVisible());
}

TEST_F(SideWindowKeysTest, TurnedToTheBooksTheFocusIsOnBack) {
  QWidget& side = opened(SideWindow::Statistics);
  turn_to(side);
  EXPECT_EQ(QApplication::focusWidget(), dynamic_cast<StatisticsForm&>(side).back_button());
}

// Over a full-screen machine too, where Escape is also the machine
// window's key for leaving full screen.
TEST_F(SideWindowKeysTest, EscapeInTheTableOrTheBooksIsBack) {
  const auto scores = table();
  for (const bool full_screen : {false, true}) {
    if (full_screen) {
      window.showFullScreen();
      ASSERT_TRUE(wait_for([&] { return window.isFullScreen(); }));
    }
    for (const SideWindow which : kQuietWindows) {
      SCOPED_TRACE(::testing::Message()
                   << static_cast<int>(which) << " full screen " << full_screen);
      QWidget& side = opened(which);
      turn_to(side);
      ASSERT_TRUE(record_open(which));
      type(Qt::Key_Escape);
      EXPECT_FALSE(record_open(which));
      EXPECT_FALSE(side.isVisible());
      EXPECT_EQ(window.isFullScreen(), full_screen);
    }
  }
  EXPECT_EQ(table(), scores);
}

// A button of the table or the books is pressed by Return and by Enter, as
// by Space.
TEST_F(SideWindowKeysTest, ReturnAndEnterPressTheFocusedButton) {
  const auto scores = table();
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    for (const SideWindow which : kQuietWindows) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(which) << " key " << key);
      QWidget& side = opened(which);
      turn_to(side);
      ASSERT_TRUE(record_open(which));
      type(key);
      EXPECT_FALSE(record_open(which)) << "Back was pressed";
      EXPECT_FALSE(side.isVisible());
    }
  }
  EXPECT_EQ(table(), scores);
}

// The Reset question is answered, and the books have the keys again: Escape
// closes them. Reset itself, taken by Enter, asks the question.
TEST_F(SideWindowKeysTest, AfterTheResetQuestionTheBooksKeepTheKeyboard) {
  auto& books = dynamic_cast<StatisticsForm&>(opened(SideWindow::Statistics));
  turn_to(books);
  books.reset_button()->setFocus();
  {
    testing::MessageBoxAnswerer no(QMessageBox::No);
    type(Qt::Key_Enter);
    ASSERT_EQ(no.seen.size(), 1);
  }
  EXPECT_TRUE(wait_for([&] { return QApplication::activeWindow() == &books; }));
  EXPECT_EQ(QApplication::focusWidget(), books.reset_button());
  type(Qt::Key_Escape);
  EXPECT_FALSE(m().windows.statistics.open);
  EXPECT_FALSE(books.isVisible());
}

// A title bar sets the caption in bold beside the window's icon and its
// buttons, each about as wide as the bar is high.
TEST_F(SideWindowKeysTest, TheResetQuestionIsWideEnoughForItsCaption) {
  auto& books = dynamic_cast<StatisticsForm&>(opened(SideWindow::Statistics));
  turn_to(books);
  int width = 0;
  QString caption;
  QTimer look;
  look.setInterval(5);
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    width = box->width();
    caption = box->windowTitle();
    box->button(QMessageBox::No)->click();
  });
  look.start();
  QTest::mouseClick(books.reset_button(), Qt::LeftButton);
  ASSERT_EQ(caption, QStringLiteral("Reset Machine Statistics"));
  QFont bold = QApplication::font();
  bold.setBold(true);
  const QFontMetrics title(bold);
  const int bar = 2 * title.height();
  EXPECT_GE(width, title.horizontalAdvance(caption) + 4 * bar);
}

TEST_F(SideWindowKeysTest, TheAboutBoxStaysAboveTheMachineAndTakesItsOwnKeys) {
  for (const bool full_screen : {false, true}) {
    SCOPED_TRACE(full_screen ? "full screen" : "window");
    if (full_screen) {
      window.showFullScreen();
      ASSERT_TRUE(wait_for([&] { return window.isFullScreen(); }));
    }
    menu(MenuCommand::aboutdial);
    SideForm* about = window.side_windows().form(SideWindow::frmAbout);
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(wait_for([&] { return QApplication::activeWindow() == &about->widget(); }));
    EXPECT_EQ(about->widget().windowHandle()->transientParent(), window.windowHandle());
    type(Qt::Key_Escape);
    EXPECT_FALSE(m().windows.about.open);
    EXPECT_EQ(window.isFullScreen(), full_screen);
  }
}

}  // namespace
}  // namespace zorvane::ui
