/*
 * Tests play with the keyboard alone at the machine window: each menu title opens with Alt and its
 * first letter, and F10 opens the menu bar. The dead-end hint is also tested. at_dead_end decides
 * from credits, bank and the reelspin1 timer. DeadEndHint::check shows or hides a label outside
 * the machine view that names Game › New and Alt+G. The window also rechecks on its own once a
 * spin stops. SetUp waits for the window to be active so that key clicks reach it.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "ui/window/dead_end_hint.h"
#include "ui/window/machine_view.h"
#include "wait_for.h"
#include "window_fixture.h"

namespace zorvane::ui {
namespace {

using testing::wait_for;

// A player with a keyboard and no mouse, at the machine window.
class KeyboardOnlyTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    load_and_boot();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // The menu bar's active action, which is the open menu, or nullptr when no menu is open.
  QAction* open_menu() const { return window.menuBar()->activeAction(); }
};

struct MenuTitle {
  int index;
  const char* caption;
  Qt::Key letter;
};

class MenuTitleTest : public KeyboardOnlyTest, public ::testing::WithParamInterface<MenuTitle> {};

TEST_P(MenuTitleTest, OpensWithAltAndItsFirstLetter) {
  const MenuTitle& title = GetParam();
  const QList<QAction*> menus = window.menuBar()->actions();
  // The indexes in the parameters assume exactly four menus.
  ASSERT_EQ(menus.size(), 4);
  QAction* menu = menus[title.index];
  // The & marks the mnemonic and is removed before comparing with the caption.
  EXPECT_EQ(QString(menu->text()).remove(QLatin1Char('&')), QString::fromLatin1(title.caption))
      << "the title shows as it always did";
  EXPECT_EQ(QKeySequence::mnemonic(menu->text()), QKeySequence(Qt::ALT | title.letter));
  QTest::keyClick(&window, title.letter, Qt::AltModifier);
  // The menu opens asynchronously, so the check polls.
  EXPECT_TRUE(wait_for([&] { return open_menu() == menu; }));
}

INSTANTIATE_TEST_SUITE_P(Titles, MenuTitleTest,
                         ::testing::Values(MenuTitle{0, "Game", Qt::Key_G},
                                           MenuTitle{1, "Options", Qt::Key_O},
                                           MenuTitle{2, "Help", Qt::Key_H},
                                           MenuTitle{3, "View", Qt::Key_V}),
                         [](const auto& title) { return std::string(title.param.caption); });

TEST_F(KeyboardOnlyTest, F10OpensTheMenuBarAtItsFirstMenu) {
  QTest::keyClick(&window, Qt::Key_F10);
  EXPECT_TRUE(wait_for([&] { return open_menu() == window.menuBar()->actions().constFirst(); }));
  // Return chooses the first item, New: a new game.
  m().state.credits = 3;
  // A null target delivers Return to the focus widget, which is the open menu.
  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
  // Credits go from 3 to 20 only if a new game really started.
  EXPECT_TRUE(wait_for([&] { return m().state.credits == 20; }))
      << "Game › New is reached with F10 and Return";
}

// The dead end: no credits, nothing in the bank, no game under way.
TEST_F(KeyboardOnlyTest, TheDeadEndIsOnlyWhereNothingCanGoOn) {
  struct Case {
    float credits;
    float bank;
    bool spinning;
    bool dead_end;
  };
  // Zero, 0.1 credits or 0.1 in the bank is still a dead end, while 0.25 credits or 1 in the bank
  // is not; a running spin clears the dead end even with nothing left.
  const Case cases[] = {
      {0, 0, false, true},  {0, 0.1F, false, true},   {0.1F, 0, false, true}, {0, 1, false, false},
      {1, 0, false, false}, {0.25F, 0, false, false}, {0, 0, true, false},
  };
  for (const Case& c : cases) {
    m().state.credits = c.credits;
    m().state.bank = c.bank;
    if (c.spinning) {
      m().timers.enable(TimerId::reelspin1);
    } else {
      m().timers.disable(TimerId::reelspin1);
    }
    EXPECT_EQ(at_dead_end(m()), c.dead_end) << c.credits << " credits, " << c.bank << " in the bank"
                                            << (c.spinning ? ", spinning" : "");
  }
  // Leaves no spin running for the rest of the test.
  m().timers.disable(TimerId::reelspin1);
}

TEST_F(KeyboardOnlyTest, ADeadEndSaysHowToGoOnOutsideTheCabinetUntilThereIsMoneyAgain) {
  const QSize face = window.view().size();
  DeadEndHint& hint = window.dead_end_hint();
  // The hint is checked explicitly here; after boot there are 20 credits.
  hint.check();
  EXPECT_FALSE(hint.showing()) << "20 credits after the boot show";

  m().state.credits = 0;
  m().state.bank = 0;
  hint.check();
  ASSERT_TRUE(hint.showing());
  EXPECT_EQ(window.view().size(), face) << "the cabinet keeps its size";
  EXPECT_FALSE(window.view().isAncestorOf(hint.label())) << "the hint is not on the cabinet";
  // It names the menu command by the captions the player sees, and the key.
  const QString said = hint.label()->text();
  EXPECT_TRUE(said.contains(QStringLiteral("Game › New"))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("Alt+G"))) << said.toStdString();
  // An assistive reader gets the same text as the screen and sees the label as visible.
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(hint.label());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->text(QAccessible::Name), said);
  EXPECT_FALSE(read->state().invisible);

  // A new game restores credits, so the next check must hide the hint and keep the face size.
  menu(MenuCommand::newgame);
  hint.check();
  EXPECT_FALSE(hint.showing()) << "a new game has money again";
  EXPECT_EQ(window.view().size(), face);
}

// What the hint tells is what works: Alt+G and Return start a new game.
TEST_F(KeyboardOnlyTest, AltGAndReturnLeadOutOfTheDeadEnd) {
  m().state.credits = 0;
  m().state.bank = 0;
  window.dead_end_hint().check();
  ASSERT_TRUE(window.dead_end_hint().showing());
  // Alt+G goes to the window to open the Game menu, as the hint says.
  QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
  ASSERT_TRUE(wait_for([&] { return open_menu() != nullptr; }));
  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
  EXPECT_TRUE(wait_for([&] { return m().state.credits == 20; }));
  EXPECT_TRUE(wait_for([&] { return !window.dead_end_hint().showing(); }));
}

TEST_F(KeyboardOnlyTest, TheHintWaitsForTheEndOfAGame) {
  m().state.credits = 0;
  m().state.bank = 0;
  m().timers.enable(TimerId::reelspin1);
  window.dead_end_hint().check();
  // The state is checked while the spin timer runs, so the hint stays hidden.
  EXPECT_FALSE(window.dead_end_hint().showing()) << "a spin under way may still pay";
  m().timers.disable(TimerId::reelspin1);
  // No explicit check follows; the window must show the hint itself once the timer stops.
  EXPECT_TRUE(wait_for([&] { return window.dead_end_hint().showing(); }))
      << "the window notices on its own";
}

}  // namespace
}  // namespace zorvane::ui
