#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

#include "features/holds.h"
#include "ui/window/machine_view.h"
#include "window_fixture.h"

namespace zorvane::ui {
namespace {

class KeyboardTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    load_and_boot();
    m().state.hold_enabled = -1;
  }

  void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             bool repeat = false) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), repeat);
    QApplication::sendEvent(target, &event);
  }
};

TEST_F(KeyboardTest, AKeyActsAsItsButton) {
  press(&window, Qt::Key_2);
  EXPECT_EQ(held(m(), 2), -1);
  press(&window, Qt::Key_3, Qt::KeypadModifier);
  EXPECT_EQ(held(m(), 3), -1);
  press(&window, Qt::Key_C, Qt::ShiftModifier);
  EXPECT_EQ(held(m(), 2), 0) << "cancel, whatever the shift state";
  EXPECT_EQ(held(m(), 3), 0);
}

TEST_F(KeyboardTest, AKeyForADarkButtonDoesNothing) {
  set_enabled(m(), Control::hold1, false);
  press(&window, Qt::Key_1);
  EXPECT_EQ(held(m(), 1), 0);
}

// While nudges are left every press of a hold key nudges once, so the count
// of nudges used counts the presses the machine heard.
TEST_F(KeyboardTest, TheMachineHearsAKeyOnceWhereverItLands) {
  m().state.nudges = 3;
  // A key sent to the face travels on to the window when the face ignores
  // it; the machine must not hear it twice.
  press(&window.view(), Qt::Key_1);
  EXPECT_EQ(m().state.nudges, 2);
}

TEST_F(KeyboardTest, SpaceStartsAGame) {
  ASSERT_TRUE(is_enabled(m(), Control::start));
  press(&window, Qt::Key_Space);
  EXPECT_FLOAT_EQ(m().state.credits, 19);
  EXPECT_FALSE(is_enabled(m(), Control::start));
}

TEST_F(KeyboardTest, AHeldKeyRepeatsAsPresses) {
  m().state.nudges = 3;
  press(&window, Qt::Key_1);
  press(&window, Qt::Key_1, Qt::NoModifier, true);
  press(&window, Qt::Key_1, Qt::NoModifier, true);
  EXPECT_EQ(m().state.nudges, 0);
}

TEST_F(KeyboardTest, KeysOfOtherWindowsAreNotTheMachines) {
  menu(MenuCommand::statscreen);
  SideForm* statistics = window.side_windows().form(SideWindow::Statistics);
  ASSERT_NE(statistics, nullptr);
  press(&statistics->widget(), Qt::Key_1);
  EXPECT_EQ(held(m(), 1), 0);
}

}  // namespace
}  // namespace zorvane::ui
