/*
 * Checks the fixed canvas layout against measured positions: the control table, the fixed art
 * list, the display cells and the hit test. kDrawing has one row per control. Its size must equal
 * kControlCount, and each name lookup must lead to a place whose control matches. This shows the
 * layout table is indexed by control. The click test probes the centre, the top-left corner and
 * the far edges of each rectangle, which fixes rectangles as half-open: the right and bottom edges
 * lie outside.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "ui/window/layout.h"

namespace zorvane::ui {
namespace {

// One expected placement: a control or art name and its canvas rectangle as x, y, width, height.
struct Expected {
  std::string_view control;
  CanvasRect rect;
};

// The machine window's controls as the cabinet drawings place them.
constexpr Expected kDrawing[] = {
    {"reel1", {200, 128, 119, 254}},      {"reel2", {320, 128, 119, 254}},
    {"reel3", {440, 128, 119, 254}},      {"grid1", {24, 144, 49, 49}},
    {"grid2", {80, 144, 49, 49}},         {"grid3", {136, 144, 49, 49}},
    {"grid4", {24, 200, 49, 49}},         {"grid5", {80, 200, 49, 49}},
    {"grid6", {136, 200, 49, 49}},        {"grid7", {24, 256, 49, 49}},
    {"grid8", {80, 256, 49, 49}},         {"grid9", {136, 256, 49, 49}},
    {"nudgepanel", {576, 130, 214, 192}}, {"nudgenow", {567, 328, 79, 47}},
    {"transfer", {632, 80, 40, 35}},      {"cash1", {11, 392, 63, 55}},
    {"cash2", {75, 392, 63, 55}},         {"cash3", {139, 392, 63, 55}},
    {"cash4", {203, 392, 63, 55}},        {"cash5", {267, 392, 63, 55}},
    {"cash6", {331, 392, 63, 55}},        {"cash7", {395, 392, 63, 55}},
    {"cash8", {459, 392, 63, 55}},        {"cash9", {523, 392, 63, 55}},
    {"cash10", {587, 392, 63, 55}},       {"cash11", {651, 328, 127, 119}},
    {"cancelbutton", {48, 496, 86, 56}},  {"hold1", {216, 496, 86, 56}},
    {"hold2", {336, 496, 86, 56}},        {"hold3", {456, 496, 86, 56}},
    {"stopper", {568, 496, 86, 56}},      {"start", {672, 496, 86, 56}},
};

TEST(Layout, EveryControlSitsWhereTheDrawingPutsIt) {
  // This keeps the drawing and the control enumeration from drifting apart in size before any row
  // is checked.
  ASSERT_EQ(std::size(kDrawing), kControlCount);
  for (const Expected& e : kDrawing) {
    const std::optional<Control> c = control_by_name(e.control);
    ASSERT_TRUE(c) << e.control;
    // control_place is looked up by control. If the row at that control's index held another
    // control, this check fails, so the table must stay in enumeration order.
    EXPECT_EQ(control_place(*c).control, *c) << e.control << " is out of table order";
    EXPECT_EQ(control_place(*c).rect, e.rect) << e.control;
  }
}

TEST(Layout, FixedArtSitsWhereTheDrawingPutsIt) {
  const Expected drawing[] = {{"Picture1", {176, 72, 433, 47}},
                              {"Image1", {8, 128, 187, 189}},
                              {"Label1", {8, 320, 185, 57}},
                              {"image3", {11, 448, 769, 26}}};
  for (const Expected& e : drawing) {
    // kFixedArt is searched by name because this test fixes only the position of its first entry.
    const auto* art = std::find_if(kFixedArt.begin(), kFixedArt.end(),
                                   [&](const FixedArtPlace& p) { return p.control == e.control; });
    ASSERT_NE(art, kFixedArt.end()) << e.control;
    EXPECT_EQ(art->rect, e.rect) << e.control;
  }
  EXPECT_EQ(kFixedArt.front().art, "background") << "the cabinet is painted first";
}

TEST(Layout, DisplayCellsOverlapByOneColumnInsideTheirFrame) {
  // This is the Picture1 rectangle. right() and bottom() are used as exclusive edges both in the
  // containment check and in the overlap check.
  const CanvasRect frame{176, 72, 433, 47};
  for (std::size_t n = 0; n < kDisplayCells; ++n) {
    const CanvasRect cell = display_cell_rect(n);
    EXPECT_EQ(cell.width, 17);
    EXPECT_EQ(cell.height, 30);
    EXPECT_TRUE(cell.x >= frame.x && cell.right() <= frame.right() && cell.y >= frame.y &&
                cell.bottom() <= frame.bottom())
        << "cell " << n;
    if (n > 0) {
      // The previous cell's right edge minus this cell's x is 1, so with width 17 the cells step
      // by 16. Cell 0 at 184 puts cell 25 at 184 + 25 × 16 = 584, whose right edge 601 stays
      // inside the frame's 609.
      EXPECT_EQ(display_cell_rect(n - 1).right() - cell.x, 1) << "cell " << n;
    }
  }
  EXPECT_EQ(display_cell_rect(0).x, 184);
  EXPECT_EQ(display_cell_rect(25).x, 584);
}

TEST(Layout, ReelWindowsStand120ApartWithoutOverlapping) {
  // The reels are 119 wide at x 200, 320 and 440. So left.right() is 319 or 439, one column short
  // of the next window.
  for (int n = 2; n <= 3; ++n) {
    const CanvasRect left = control_place(reel_control(n - 1)).rect;
    const CanvasRect right = control_place(reel_control(n)).rect;
    EXPECT_EQ(right.x - left.x, 120);
    EXPECT_LE(left.right(), right.x);
  }
}

// A non-clickable control must not answer even at its own centre, so painted-only areas such as
// reels never produce a control.
TEST(Layout, OnlyClickableControlsAnswerAPoint) {
  for (const ControlPlace& place : kControlLayout) {
    const CanvasRect r = place.rect;
    const std::optional<Control> centre =
        clickable_control_at(r.x + r.width / 2, r.y + r.height / 2);
    if (is_clickable(place.control)) {
      EXPECT_EQ(centre, place.control) << control_name(place.control);
      // The top-left corner is inside while x + width and y + height are outside, so a point on a
      // shared edge belongs to at most one rectangle.
      EXPECT_EQ(clickable_control_at(r.x, r.y), place.control) << "top left corner is inside";
      EXPECT_NE(clickable_control_at(r.right(), r.y), place.control) << "right edge is outside";
      EXPECT_NE(clickable_control_at(r.x, r.bottom()), place.control) << "bottom edge is outside";
    } else {
      EXPECT_EQ(centre, std::nullopt) << control_name(place.control);
    }
  }
  // At y 520, x 180 falls between cancelbutton (48 to 134) and hold1 (216 to 302), so the gap
  // between buttons answers nothing.
  EXPECT_EQ(clickable_control_at(180, 520), std::nullopt) << "between cancel and hold1";
}

}  // namespace
}  // namespace zorvane::ui
