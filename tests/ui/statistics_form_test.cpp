/*
 * Tests the statistics side window of a booted machine window, opened through the statscreen menu
 * command. The tests move the hand-driven clock so the percentage timer refreshes the boxes, and
 * check the box texts, the two-column labelled layout, and closing through Back or the frame. They
 * also check that Reset asks before clearing and that reopening reuses one window. SetUp leaves
 * every test with a visible form, so no test opens it itself.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "message_box_answerer.h"
#include "ui/side_windows/statistics_form.h"
#include "window_fixture.h"

namespace zorvane::ui {
namespace {

class StatisticsFormTest : public testing::WindowTest {
 protected:
  // The boot show must finish (load_and_boot moves the clock 14000 ms) before the menu command.
  // The form comes from the window's side windows, and the ASSERT ends the test at once if it is
  // missing or is not a StatisticsForm.
  void SetUp() override {
    load_and_boot();
    menu(MenuCommand::statscreen);
    form = dynamic_cast<StatisticsForm*>(window.side_windows().form(SideWindow::Statistics));
    ASSERT_NE(form, nullptr);
  }

  // Reads the current text of the line edit the form names `name`, as the player sees it.
  QString box(const char* name) { return form->box(name)->text(); }

  StatisticsForm* form = nullptr;
};

TEST_F(StatisticsFormTest, OpensBesideTheRunningMachine) {
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->objectName(), QStringLiteral("Statistics"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("  Statistics"));
  EXPECT_FALSE(form->isModal());
  EXPECT_TRUE(m().timers.is_enabled(TimerId::percentagetimer));
  EXPECT_EQ(box("moneyin"), QStringLiteral(" ")) << "empty until the first refresh";
  EXPECT_EQ(box("text4"), QStringLiteral(" 80.00%"));
}

TEST_F(StatisticsFormTest, TheBoxesShowTheBooksTwiceASecond) {
  m().state.money_in = 200;
  m().state.money_out = 150;
  // One 500 ms step gives one refresh. The 75% is 150 out over 200 in, and the -5 difference
  // matches 75 less the 80.00% target shown in text4.
  advance(500);
  EXPECT_EQ(box("moneyin"), QStringLiteral(" £200.00"));
  EXPECT_EQ(box("moneyout"), QStringLiteral(" £150.00"));
  EXPECT_EQ(box("pcent"), QStringLiteral(" 75%"));
  EXPECT_EQ(box("difference"), QStringLiteral(" -5"));
  // These boxes are compared with the strings in the machine's statistics window state, not with
  // fixed texts, so the test checks only that the form copies them.
  const StatisticsWindow& w = m().windows.statistics;
  const std::pair<const char*, const QString*> shown[] = {
      {"text6", &w.text6}, {"text2", &w.text2}, {"text3", &w.text3},
      {"text1", &w.text1}, {"text5", &w.text5},
  };
  for (const auto& [name, text] : shown) EXPECT_EQ(box(name), *text) << name;

  // A second change and a second step show that the refresh repeats and is not a one-off copy on
  // opening.
  m().state.money_in = 300;
  advance(500);
  EXPECT_EQ(box("moneyin"), QStringLiteral(" £300.00"));
}

struct Row {
  const char* left_label;
  const char* left_box;
  const char* right_label;
  const char* right_box;
};

// Each Row holds one line of the form: a label and box on the left, a label and box on the right.
TEST_F(StatisticsFormTest, EachBoxIsLabelledInTwoColumns) {
  const Row rows[] = {
      {"Money In", "moneyin", "Actual %", "pcent"}, {"Money Out", "moneyout", "Target %", "text4"},
      {"Drift", "text6", "Diff. %", "difference"},  {"Hopper", "text2", "Last Win", "text1"},
      {"CashBox", "text3", "Streak Pot", "text5"},
  };
  // Finds a box's label by looking for the QLabel whose buddy is that box. It returns an empty
  // string when no label points at it.
  const auto label_of = [this](const QLineEdit* box) -> QString {
    for (const QLabel* l : form->findChildren<QLabel*>()) {
      if (l->buddy() == box) return l->text();
    }
    return {};
  };
  // Starts below any real y, so the first row always passes the top-to-bottom check.
  int last_top = -1;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.left_box);
    const QLineEdit* left = form->box(row.left_box);
    const QLineEdit* right = form->box(row.right_box);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(left->isReadOnly());
    EXPECT_TRUE(right->isReadOnly());
    EXPECT_EQ(label_of(left), QString::fromUtf8(row.left_label));
    EXPECT_EQ(label_of(right), QString::fromUtf8(row.right_label));
    EXPECT_LT(left->geometry().right(), right->x()) << "two columns";
    EXPECT_EQ(left->y(), right->y());
    EXPECT_GT(left->y(), last_top) << "rows from top to bottom";
    last_top = left->y();
  }
  // The buttons are checked against the last row's top, so they must sit under every box.
  EXPECT_LT(form->back_button()->x(), form->reset_button()->x()) << "Back left, Reset right";
  EXPECT_GT(form->back_button()->y(), last_top) << "the buttons below the boxes";
}

// Back hides the form, clears the machine's open flag and stops the percentage timer. A frame
// close() is refused, returning false, yet the form still ends hidden with the flag cleared,
// because the machine carries the close out.
TEST_F(StatisticsFormTest, BackAndTheFrameCloseTheWindow) {
  QTest::mouseClick(form->back_button(), Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(m().windows.statistics.open);
  EXPECT_FALSE(m().timers.is_enabled(TimerId::percentagetimer));

  menu(MenuCommand::statscreen);
  ASSERT_TRUE(form->isVisible());
  EXPECT_FALSE(form->close()) << "the machine decides";
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(m().windows.statistics.open);
}

// The first answerer lives in its own block, so it is gone before the second is made and each
// click meets exactly one answer.
TEST_F(StatisticsFormTest, ResetAsksFirst) {
  m().state.money_in = 500;
  {
    testing::MessageBoxAnswerer no(QMessageBox::No);
    QTest::mouseClick(form->reset_button(), Qt::LeftButton);
    ASSERT_EQ(no.seen.size(), 1);
    EXPECT_EQ(no.seen[0].title, QStringLiteral("Reset Machine Statistics"));
    EXPECT_EQ(no.seen[0].text, QStringLiteral("Are you sure?"));
    EXPECT_EQ(no.seen[0].icon, QMessageBox::Question);
    EXPECT_EQ(no.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
  }
  // Answering No leaves the books untouched.
  EXPECT_FLOAT_EQ(m().state.money_in, 500);

  testing::MessageBoxAnswerer yes(QMessageBox::Yes);
  QTest::mouseClick(form->reset_button(), Qt::LeftButton);
  // After Yes, money_in holds 100. The boxes show the new values only after the next 500 ms
  // refresh.
  EXPECT_FLOAT_EQ(m().state.money_in, 100);
  advance(500);
  EXPECT_EQ(box("moneyin"), QStringLiteral(" £100.00"));
  EXPECT_EQ(box("text2"), QStringLiteral(" £125.00"));
}

// A second statscreen command returns the same form pointer, and exactly one top-level widget
// carries the Statistics name, so no second window is made.
TEST_F(StatisticsFormTest, OpeningItAgainShowsTheSameWindow) {
  menu(MenuCommand::statscreen);
  EXPECT_EQ(window.side_windows().form(SideWindow::Statistics), form);
  int named = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String("Statistics")) ++named;
  }
  EXPECT_EQ(named, 1);
}

}  // namespace
}  // namespace zorvane::ui
