/*
 * Tests the name-entry form that follows a game ended with money in the bank. The fixture boots
 * the machine, puts 30 in the bank and closes the machine window, and the form is there after the
 * close. Each test either reads the form's widgets or accepts a name. Accepting by the Enter Name
 * button or by closing the form stores the score and the name in high-score slot 0 and shows the
 * highscore table. Pressing Enter in the name box leaves the form open.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/side_windows/entername_form.h"
#include "ui/side_windows/highscore_form.h"
#include "wait_for.h"
#include "window_fixture.h"

namespace zorvane::ui {
namespace {

// The player leaves with £30 in the bank, which beats an empty table.
class EnternameFormTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    load_and_boot();
    // This value is what the won label shows as "£30.00" and what lands in hiscore_value[0].
    m().state.bank = 30;
    window.close();
    // The form is looked up only after the close, so the assert checks that closing with a bank
    // produced it.
    form = dynamic_cast<EnternameForm*>(window.side_windows().form(SideWindow::Entername));
    ASSERT_NE(form, nullptr);
  }

  // Gives the highscore form's widget, or nullptr when no such form exists, so callers assert
  // before use.
  QWidget* table() {
    SideForm* highscore = window.side_windows().form(SideWindow::Highscore);
    return highscore ? &highscore->widget() : nullptr;
  }

  EnternameForm* form = nullptr;
};

TEST_F(EnternameFormTest, AsksForTheNameOfTheWinnings) {
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->objectName(), QStringLiteral("Entername"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("  Enter Your Name"));
  EXPECT_EQ(form->won_label()->text(), QStringLiteral("You Won £30.00"));
  EXPECT_EQ(form->name_box()->text(), QStringLiteral(" "));
  // The box's limit equals a default QLineEdit's, so the form sets none of its own.
  EXPECT_EQ(form->name_box()->maxLength(), QLineEdit().maxLength()) << "no limit of its own";
  EXPECT_EQ(form->enter_button()->text(), QStringLiteral("Enter Name"));
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(testing::wait_for([this] { return form->name_box()->hasFocus(); }))
      << "the name box has the focus";
}

TEST_F(EnternameFormTest, EnterInTheBoxDoesNotAcceptTheName) {
  form->name_box()->setText(QStringLiteral("ANN"));
  // Both the main Return and the keypad Enter are tried; neither may accept the name.
  QTest::keyClick(form->name_box(), Qt::Key_Return);
  QTest::keyClick(form->name_box(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(m().windows.entername.open);
}

TEST_F(EnternameFormTest, EnterNamePutsTheScoreInTheTable) {
  form->name_box()->setText(QStringLiteral("ANN"));
  QTest::mouseClick(form->enter_button(), Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  EXPECT_FLOAT_EQ(m().state.hiscore_value[0], 30);
  // "ANN" is stored padded with spaces to twelve characters: 3 letters plus 9 spaces.
  EXPECT_EQ(m().state.hiscore_name[0], QStringLiteral("ANN         "));
  ASSERT_NE(table(), nullptr);
  EXPECT_TRUE(table()->isVisible());
  EXPECT_FALSE(window.isVisible()) << "the game ends in the table";
  // No end of the game is counted yet, because the table is shown instead.
  EXPECT_EQ(ends, 0);
}

TEST_F(EnternameFormTest, ClosingTheWindowTakesTheNameAsItStands) {
  form->name_box()->setText(QStringLiteral("BOB"));
  // close() reports the close as refused, yet the form hides and takes the name as typed.
  EXPECT_FALSE(form->close());
  EXPECT_FALSE(form->isVisible());
  EXPECT_FLOAT_EQ(m().state.hiscore_value[0], 30);
  EXPECT_EQ(m().state.hiscore_name[0], QStringLiteral("BOB         "));
  ASSERT_NE(table(), nullptr);
  EXPECT_TRUE(table()->isVisible());
}

}  // namespace
}  // namespace zorvane::ui
