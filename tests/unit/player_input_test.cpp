#include <gtest/gtest.h>

#include "core/machine_snapshot.h"
#include "machine/player_input.h"
#include "machine_fixture.h"

namespace zorvane {
namespace {

using testing::MachineTest;

class PlayerInputTest : public MachineTest {};

// An input for a side window that is not open, or for a button it lacks,
// is refused with the reason and leaves the machine as it was; `accepts`
// says no to the same inputs beforehand.
TEST_F(PlayerInputTest, ASideWindowsInputIsRefusedWhileTheWindowIsClosed) {
  struct Case {
    PlayerInput input;
    bool statistics_open;
    const char* reason;
  };
  const Case cases[] = {
      {ButtonInput{SideWindow::Highscore, "Command1"}, false, "the Highscore window is not open"},
      {CloseInput{SideWindow::frmAbout}, false, "the frmAbout window is not open"},
      {NameInput{QStringLiteral("ANN")}, false, "the Entername window is not open"},
      {ButtonInput{SideWindow::Statistics, "Command9"}, true,
       "the Statistics window has no button Command9"},
  };
  for (const Case& c : cases) {
    m.windows.statistics.open = c.statistics_open;
    const QByteArray before = snapshot_text(capture(m));
    EXPECT_EQ(accepts(m, c.input), c.statistics_open) << c.reason;
    EXPECT_EQ(perform(m, c.input), QString::fromLatin1(c.reason));
    EXPECT_EQ(snapshot_text(capture(m)), before) << c.reason;
  }
}

TEST_F(PlayerInputTest, AnOpenSideWindowTakesItsButtonAndItsFrame) {
  for (const PlayerInput& input : {PlayerInput{ButtonInput{SideWindow::frmAbout, "cmdOK"}},
                                   PlayerInput{CloseInput{SideWindow::frmAbout}}}) {
    m.windows.about.open = true;
    EXPECT_TRUE(accepts(m, input));
    EXPECT_EQ(perform(m, input), std::nullopt);
    EXPECT_FALSE(m.windows.about.open);
  }
}

}  // namespace
}  // namespace zorvane
