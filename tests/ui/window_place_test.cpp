#include <gtest/gtest.h>

#include "ui/window_place.h"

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

}  // namespace
}  // namespace zorvane::ui
