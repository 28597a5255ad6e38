/*
 * Tests what a screen reader and the keyboard find in the high-score, statistics, about and
 * enter-name side windows. Each test boots the machine, opens a side window through the menu, and
 * inspects it either through Qt's accessibility interfaces or by tabbing through its focus chain.
 * The fixture fills the high-score table with known names and values so that the accessible
 * table's cells can be checked against the machine state.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <set>

#include "money/currency.h"
#include "storage/high_score_file.h"
#include "ui/side_windows/entername_form.h"
#include "ui/side_windows/highscore_form.h"
#include "ui/side_windows/statistics_form.h"
#include "wait_for.h"
#include "window_fixture.h"

namespace zorvane::ui {
namespace {

using testing::wait_for;

// The side windows as a screen reader and a keyboard reach them.
class SideWindowsAccessibilityTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    load_and_boot();
    for (std::size_t i = 0; i < std::size_t{kHighScoreEntries}; ++i) {
      // Values fall in steps of five from the top: row 0 holds 50 and row 1 holds 45.
      m().state.hiscore_value[i] = static_cast<float>(50 - 5 * i);
      m().state.hiscore_name[i] = QStringLiteral("PLAYER %1").arg(i + 1);
    }
  }

  // Opens the window through its menu command and returns its widget. A missing form is only
  // recorded as a failure, so the dereference that follows still runs.
  QWidget& opened(MenuCommand command, SideWindow which) {
    menu(command);
    SideForm* form = window.side_windows().form(which);
    EXPECT_NE(form, nullptr);
    return form->widget();
  }

  // Looks only at direct children, not deeper descendants, and returns the first one with the
  // role, or null if none has it.
  static QAccessibleInterface* child_with_role(QAccessibleInterface* parent,
                                               QAccessible::Role role) {
    for (int i = 0; i < parent->childCount(); ++i) {
      if (parent->child(i)->role() == role) return parent->child(i);
    }
    return nullptr;
  }
};

TEST_F(SideWindowsAccessibilityTest, TheHighScoresReadAsATableOfPlaceNameAndScore) {
  QWidget& form = opened(MenuCommand::hscoremenu, SideWindow::Highscore);
  // The form's own accessible interface is the root of the search. The table and the buttons are
  // expected to be its direct children.
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&form);
  ASSERT_NE(read, nullptr);
  QAccessibleInterface* table = child_with_role(read, QAccessible::Table);
  ASSERT_NE(table, nullptr);
  QAccessibleTableInterface* cells = table->tableInterface();
  ASSERT_NE(cells, nullptr);
  ASSERT_EQ(cells->rowCount(), 10);
  ASSERT_EQ(cells->columnCount(), 3);
  EXPECT_EQ(cells->columnDescription(0), QStringLiteral("Place"));
  EXPECT_EQ(cells->columnDescription(1), QStringLiteral("Name"));
  EXPECT_EQ(cells->columnDescription(2), QStringLiteral("Score"));
  for (int row = 0; row < 10; ++row) {
    const auto i = static_cast<std::size_t>(row);
    // The place column counts from 1, so row 0 reads "1".
    EXPECT_EQ(cells->cellAt(row, 0)->text(QAccessible::Name), QString::number(row + 1));
    EXPECT_EQ(cells->cellAt(row, 1)->text(QAccessible::Name), m().state.hiscore_name[i]);
    EXPECT_EQ(cells->cellAt(row, 2)->text(QAccessible::Name),
              format_money(m().config.locale, m().state.hiscore_value[i]));
    // The cell interface must report its own row and column, so a screen reader can announce where
    // the focus is.
    QAccessibleTableCellInterface* cell = cells->cellAt(row, 2)->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rowIndex(), row);
    EXPECT_EQ(cell->columnIndex(), 2);
  }
  // The top score of 50 set in SetUp, formatted for the configured locale, is expected to read as
  // pounds with two decimals.
  EXPECT_EQ(cells->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("£50.00"));
  // The buttons are still there beside the table.
  std::set<QString> buttons;
  // Button names are gathered into a set, so their order in the accessibility tree does not
  // matter.
  for (int i = 0; i < read->childCount(); ++i) {
    if (read->child(i)->role() == QAccessible::Button) {
      buttons.insert(read->child(i)->text(QAccessible::Name));
    }
  }
  EXPECT_EQ(buttons, (std::set<QString>{QStringLiteral("Reset"), QStringLiteral("Exit Game"),
                                        QStringLiteral("Back")}));
}

TEST_F(SideWindowsAccessibilityTest, EveryBoxOfTheBooksIsNamedByItsLabel) {
  auto& form =
      dynamic_cast<StatisticsForm&>(opened(MenuCommand::statscreen, SideWindow::Statistics));
  // Each line edit must have a label whose buddy is that edit. The label's text must then be the
  // edit's accessible name.
  const QList<QLabel*> labels = form.findChildren<QLabel*>();
  int named = 0;
  for (QLineEdit* box : form.findChildren<QLineEdit*>()) {
    const auto label = std::find_if(labels.begin(), labels.end(),
                                    [box](const QLabel* l) { return l->buddy() == box; });
    ASSERT_NE(label, labels.end()) << box->objectName().toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), (*label)->text())
        << box->objectName().toStdString();
    ++named;
  }
  // Guards against a vacuous pass if the form had no line edits at all.
  EXPECT_GT(named, 0);
}

TEST_F(SideWindowsAccessibilityTest, TheNameBoxIsNamedName) {
  // A bank of 60 is above the highest score of 50 set in SetUp. Exiting the game is then expected
  // to open the name form.
  m().state.bank = 60;
  menu(MenuCommand::exgam);
  auto* form = dynamic_cast<EnternameForm*>(window.side_windows().form(SideWindow::Entername));
  ASSERT_NE(form, nullptr);
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form->name_box());
  EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Name"));
  EXPECT_EQ(box->text(QAccessible::Description), QStringLiteral("Please Enter Your Name"));
}

// Tab goes round every button a side window has, so each can be pressed
// from the keyboard.
TEST_F(SideWindowsAccessibilityTest, TabReachesEveryButtonOfEverySideWindow) {
  const std::pair<MenuCommand, SideWindow> windows[] = {
      {MenuCommand::statscreen, SideWindow::Statistics},
      {MenuCommand::hscoremenu, SideWindow::Highscore},
      {MenuCommand::aboutdial, SideWindow::frmAbout},
  };
  for (const auto& [command, which] : windows) {
    QWidget& form = opened(command, which);
    form.activateWindow();
    // Activation is waited on, so the Tab presses go to this window's focus chain.
    ASSERT_TRUE(wait_for([&] { return QApplication::activeWindow() == &form; }));
    std::set<QPushButton*> reached;
    // The focus is recorded before each press, so the starting widget counts and the eighth
    // press's result does not. A window with more than eight focus stops would leave some buttons
    // unreached.
    for (int press = 0; press < 8; ++press) {
      if (auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget())) reached.insert(b);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QPushButton* b : form.findChildren<QPushButton*>()) {
      // Disabled buttons are not in the focus chain, so they are not required.
      if (!b->isEnabled()) continue;
      EXPECT_TRUE(reached.count(b)) << b->text().toStdString();
    }
    // Hiding the window before the next one opens keeps the active-window wait aimed at the new
    // form.
    window.side_windows().hide(which);
  }
}

}  // namespace
}  // namespace zorvane::ui
