#include <gtest/gtest.h>

#include "machine_fixture.h"

namespace zorvane {
namespace {

using testing::MachineTest;

class PanelTest : public MachineTest {};

TEST_F(PanelTest, ClickableControlsStartEnabledButStart) {
  for (const ControlSpec& c : kControlTable) {
    if (!c.clickable) continue;
    EXPECT_EQ(is_enabled(m, c.control), c.control != Control::start) << c.name;
  }
}

TEST_F(PanelTest, OnlyRealChangesAreReported) {
  show(m, Control::hold1, Image::holdpiclight);
  show(m, Control::hold1, Image::holdpiclight);
  set_enabled(m, Control::hold1, false);
  set_enabled(m, Control::hold1, false);
  set_check(m, MenuCheck::fre, true);
  set_check(m, MenuCheck::fre, true);
  EXPECT_TRUE(shows(m, Control::hold1, Image::holdpiclight));
  EXPECT_FALSE(shows(m, Control::hold1, Image::holdpicdark));
  EXPECT_FALSE(is_enabled(m, Control::hold1));
  EXPECT_TRUE(m.panel.checked(MenuCheck::fre));
  EXPECT_EQ(out.pictures.size(), 1U);
  EXPECT_EQ(out.enables.size(), 1U);
}

TEST(PanelNames, EveryNameLooksUpItsOwnEntry) {
  for (const ControlSpec& c : kControlTable) {
    EXPECT_EQ(control_by_name(c.name), c.control);
  }
  for (const ImageSpec& i : kImageTable) {
    if (i.image != Image::unset) {
      EXPECT_EQ(image_by_name(i.name), i.image);
    }
  }
  EXPECT_EQ(control_by_name("d"), std::nullopt);
  EXPECT_EQ(image_by_name("d"), std::nullopt);
  EXPECT_EQ(reel_control(3), Control::reel3);
  EXPECT_EQ(cash_control(11), Control::cash11);
  EXPECT_EQ(grid_control(9), Control::grid9);
  EXPECT_EQ(hold_control(2), Control::hold2);
}

}  // namespace
}  // namespace zorvane
