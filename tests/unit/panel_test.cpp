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

// The tables are read by enum value (control_name, image_name, the size of
// a picture), so each row must stand at its own value, and a name read that
// way must look up the value it came from.
TEST(PanelNames, EveryValueFindsItsOwnRowAndName) {
  for (std::size_t i = 0; i < kControlCount; ++i) {
    const auto c = static_cast<Control>(i);
    EXPECT_EQ(kControlTable[index_of(c)].control, c) << "row " << i;
    EXPECT_EQ(control_by_name(control_name(c)), c) << "row " << i;
  }
  for (std::size_t i = 0; i < kImageCount; ++i) {
    const auto image = static_cast<Image>(i);
    EXPECT_EQ(kImageTable[i].image, image) << "row " << i;
    if (image != Image::unset) {
      EXPECT_EQ(image_by_name(image_name(image)), image) << "row " << i;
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
