/*
 * Table-driven checks of two window-placement helpers. reachable_frame takes a saved frame and a
 * list of screen work areas, and returns a frame the player can reach. sizes_that_fit lists the
 * zoom percentages whose whole window fits an area. Each row carries its own text, which is
 * streamed into any failure so the broken row names itself.
 */
#include <gtest/gtest.h>

#include "ui/settings/view_menu.h"
#include "ui/settings/window_place.h"

namespace zorvane::ui {
namespace {

TEST(WindowPlace, AFrameComesBackWhereThePlayerCanReachIt) {
  const QRect left(0, 0, 1920, 1040);
  const QRect right(1920, 0, 1280, 984);
  const QList<QRect> two = {left, right};
  struct Case {
    const char* what;
    QRect frame;
    QList<QRect> areas;
    QRect placed;
  };
  // Worked case: a 792-wide frame at x 9000 is pulled to x 1920 - 792 = 1128, the last x inside
  // the left area. The frame at (1800, 600) overlaps the left area by 120 x 440 and the right by
  // 672 x 384, and lands at x 1920, y 984 - 580 = 404.
  const Case cases[] = {
      {"inside its screen it stays", {100, 50, 792, 580}, two, {100, 50, 792, 580}},
      {"on the second screen it stays", {2000, 100, 792, 580}, two, {2000, 100, 792, 580}},
      {"off every screen it goes to the primary",
       {9000, 100, 792, 580},
       two,
       {1128, 100, 792, 580}},
      {"above and left of all screens", {-3000, -2000, 792, 580}, two, {0, 0, 792, 580}},
      {"half over the edge of the primary", {1700, 900, 792, 580}, {left}, {1128, 460, 792, 580}},
      {"mostly on the second, it goes there", {1800, 600, 792, 580}, two, {1920, 404, 792, 580}},
      {"too large, it shrinks to the screen", {50, 50, 1584, 1130}, two, {50, 0, 1584, 1040}},
      {"larger than every side", {-10, -10, 4000, 3000}, two, {0, 0, 1920, 1040}},
      {"screens with an offset panel", {0, 0, 792, 580}, {{0, 32, 1366, 736}}, {0, 32, 792, 580}},
      {"no screen at all leaves it", {9000, 9000, 792, 580}, {}, {9000, 9000, 792, 580}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reachable_frame(c.frame, c.areas), c.placed) << c.what;
  }
}

// The face is 792 x 554 at 100 %, 1188 x 831 at 150 % and 1584 x 1108 at
// 200 %; the window adds its menu bar and the window manager's frame.
TEST(WindowPlace, OnlySizesWhoseWholeWindowFitsAreOffered) {
  // Left, top, right and bottom margins: 1 px side borders, a 21 px top and a 5 px bottom.
  const QMargins openbox(1, 21, 1, 5);
  struct Case {
    const char* what;
    QRect area;
    int menu_bar;
    QMargins frame;
    std::vector<int> offered;
  };
  // At 1920 x 1080 the 200 % window needs 1108 + 22 + 21 + 5 = 1156 rows, which is too many, while
  // 150 % needs 831 + 48 = 879. The 800 x 600 area misses even 100 % by two rows, yet 100 % is
  // still offered.
  const Case cases[] = {
      {"a large screen takes every size", {0, 0, 2560, 1440}, 22, openbox, {100, 150, 200}},
      {"1920 x 1080 is too low for 200 %", {0, 0, 1920, 1080}, 22, openbox, {100, 150}},
      {"1280 x 1024 is too narrow and too low for 200 %",
       {0, 0, 1280, 1024},
       22,
       openbox,
       {100, 150}},
      {"a laptop under a panel takes 100 % only", {0, 28, 1366, 740}, 22, openbox, {100}},
      {"a screen too small for any still offers 100 %", {0, 0, 800, 600}, 22, openbox, {100}},
      {"200 % exactly filling the area fits", {1920, 0, 1584, 1108}, 0, {}, {100, 150, 200}},
      {"one pixel too low", {1920, 0, 1584, 1107}, 0, {}, {100, 150}},
      {"one pixel too narrow", {0, 0, 1583, 1200}, 0, {}, {100, 150}},
      {"the title bar alone tips it over", {0, 0, 1600, 1130}, 22, {0, 16, 0, 0}, {100, 150}},
      {"without the title bar it fits", {0, 0, 1600, 1130}, 22, {}, {100, 150, 200}},
      {"side borders count too", {0, 0, 1190, 900}, 22, {2, 0, 2, 0}, {100}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sizes_that_fit(c.area, c.menu_bar, c.frame), c.offered) << c.what;
  }
}

}  // namespace
}  // namespace zorvane::ui
