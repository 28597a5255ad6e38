/*
 * Tests the widget that paints the machine panel and turns mouse clicks into controls. The fixture
 * builds a Machine over its own outputs and queued random source, wraps it in a MachineView, and
 * records every control the click handler reports. The picture tests change one control's image or
 * one display cell, grab the widget before and after, and require the changed pixels to lie inside
 * that control's rectangle as mapped by widget_rect. The click tests press at control centres and
 * check which ones reach the handler. The parameterised tests run at the canvas size 792×554, at
 * 1.5 times it (1188×831), and at a shape that leaves bars.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <vector>

#include "core/machine.h"
#include "ui/window/layout.h"
#include "ui/window/machine_view.h"

namespace zorvane::ui {
namespace {

class MachineViewTest : public ::testing::Test {
 protected:
  // m is built from out and random, and view from m, so the members must stay declared in this
  // order.
  MachineViewTest() : m(out, random), view(m) {
    view.set_click_handler([this](Control c) { clicks.push_back(c); });
  }

  // Both grabs go to RGB32 so that pixel() values compare like for like whatever format the grab
  // comes back in.
  QImage face() { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // The centre of a control, in widget coordinates.
  QPoint centre(Control c) { return view.widget_rect(control_place(c).rect).center(); }

  Outputs out;
  QueuedRandom random;
  Machine m;
  MachineView view;
  std::vector<Control> clicks;
};

// The bounding box of the pixels that differ between two pictures.
QRect changed_area(const QImage& before, const QImage& after) {
  // box starts empty and each differing pixel ORs in a 1×1 rectangle. Identical pictures therefore
  // give an empty box, which the tests treat as "nothing changed".
  QRect box;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (before.pixel(x, y) != after.pixel(x, y)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// A control with two pictures whose difference must show up inside that control's rectangle.
struct Swap {
  Control control;
  Image first;
  Image second;
};

// Two pictures each control may show. The transfer coin is fixed artwork,
// shown while the machine gives the control no picture.
constexpr Swap kSwaps[] = {
    {Control::reel1, Image::cbp, Image::effect1},
    {Control::reel2, Image::psb, Image::effect2},
    {Control::reel3, Image::msp, Image::effect3},
    {Control::hold1, Image::holdpiclight, Image::holdpicdark},
    {Control::hold2, Image::holdpiclight, Image::nudgepicdark},
    {Control::hold3, Image::nudgepiclight, Image::holdpicdark},
    {Control::start, Image::startpiclight, Image::startpicdark},
    {Control::stopper, Image::stoppiclight, Image::stoppicdark},
    {Control::cancelbutton, Image::cancelpiclight, Image::cancelpicdark},
    {Control::transfer, Image::unset, Image::none},
    {Control::nudgepanel, Image::nudge0, Image::nudge12345},
    {Control::nudgenow, Image::nudgenowpiclight, Image::nudgenowpicdark},
    {Control::cash1, Image::cash1light, Image::cash1dark},
    {Control::cash2, Image::cash2light, Image::cash2dark},
    {Control::cash3, Image::cash3light, Image::cash3dark},
    {Control::cash4, Image::cash4light, Image::cash4dark},
    {Control::cash5, Image::cash5light, Image::cash5dark},
    {Control::cash6, Image::cash6light, Image::cash6dark},
    {Control::cash7, Image::cash7light, Image::cash7dark},
    {Control::cash8, Image::cash8light, Image::cash8dark},
    {Control::cash9, Image::cash9light, Image::cash9dark},
    {Control::cash10, Image::cash10light, Image::cash10dark},
    {Control::cash11, Image::cash11light, Image::cash11dark},
    {Control::grid1, Image::slight, Image::sred},
    {Control::grid2, Image::slight, Image::sblue},
    {Control::grid3, Image::sred, Image::sblue},
    {Control::grid4, Image::slight, Image::sred},
    {Control::grid5, Image::slight, Image::sblue},
    {Control::grid6, Image::sred, Image::sblue},
    {Control::grid7, Image::slight, Image::sred},
    {Control::grid8, Image::slight, Image::sblue},
    {Control::grid9, Image::sred, Image::sblue},
};

// At the layout's own size, scaled up, and with bars beside the canvas.
class MachineViewSizes : public MachineViewTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(MachineViewSizes, EachControlShowsItsPictureAtItsRectangle) {
  view.resize(GetParam());
  // Every control must have a swap row, so no control goes untested.
  ASSERT_EQ(std::size(kSwaps), kControlCount);
  for (const Swap& s : kSwaps) {
    // Setting the first picture before the earlier grab makes the only change between the grabs
    // this control going from first to second.
    m.panel.controls[index_of(s.control)].image = s.first;
    const QImage before = face();
    m.panel.controls[index_of(s.control)].image = s.second;
    const QRect changed = changed_area(before, face());
    const QRect place = view.widget_rect(control_place(s.control).rect);
    EXPECT_FALSE(changed.isEmpty()) << control_name(s.control) << " did not change";
    // The changed box must lie inside the control's mapped rectangle and cover its centre. This
    // rules out both painting outside the control and a change too small or misplaced to cover the
    // centre.
    EXPECT_TRUE(place.contains(changed))
        << control_name(s.control) << " painted outside its rectangle";
    EXPECT_TRUE(changed.contains(place.center())) << control_name(s.control);
  }
}

TEST_P(MachineViewSizes, EachDisplayCellShowsItsCharacterInItsCell) {
  view.resize(GetParam());
  // All cells are blanked first, so each cell changing from none to eight is the only difference,
  // and it is reset before the next cell.
  m.panel.cells.fill(Image::none);
  for (std::size_t n = 0; n < kDisplayCells; ++n) {
    const QImage before = face();
    m.panel.cells[n] = Image::eight;
    const QRect changed = changed_area(before, face());
    m.panel.cells[n] = Image::none;
    EXPECT_FALSE(changed.isEmpty()) << "cell " << n;
    EXPECT_TRUE(view.widget_rect(display_cell_rect(n)).contains(changed)) << "cell " << n;
  }
}

TEST_P(MachineViewSizes, ClicksReachOnlyEnabledButtons) {
  view.resize(GetParam());
  // Only hold3 is disabled here. The other expected results rest on the state of a fresh machine,
  // with the reels and cash11 not clickable.
  set_enabled(m, Control::hold3, false);
  struct Case {
    Control control;
    bool reaches;
  };
  // hold1, hold2 and transfer reach the handler; hold3 (switched off above), start, reel2 and
  // cash11 do not.
  const Case cases[] = {{Control::hold1, true},  {Control::hold2, true},    {Control::hold3, false},
                        {Control::start, false}, {Control::transfer, true}, {Control::reel2, false},
                        {Control::cash11, false}};
  for (const Case& c : cases) {
    clicks.clear();
    QTest::mouseClick(&view, Qt::LeftButton, {}, centre(c.control));
    // A case that reaches the handler must produce exactly one click, for that control.
    EXPECT_EQ(clicks, c.reaches ? std::vector{c.control} : std::vector<Control>{})
        << control_name(c.control);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MachineViewSizes,
                         ::testing::Values(QSize(792, 554), QSize(1188, 831), QSize(1000, 600)),
                         [](const ::testing::TestParamInfo<QSize>& size) {
                           // Names each instance from its size, such as 792x554, so a failure
                           // shows which scale broke.
                           return std::to_string(size.param.width()) + "x" +
                                  std::to_string(size.param.height());
                         });

TEST_F(MachineViewTest, TheCanvasKeepsItsShapeCentredInTheWidget) {
  // At 1000×554 the height limits the scale to 1, leaving (1000 − 792) / 2 = 104 columns each
  // side. At 792×1000 the width limits it, leaving (1000 − 554) / 2 = 223 rows above. At 1584×1108
  // the scale is 2, so start at 672, 496, 86×56 maps to 1344, 992, 172×112.
  view.resize(1000, 554);
  EXPECT_EQ(view.widget_rect({0, 0, kCanvasWidth, kCanvasHeight}), QRect(104, 0, 792, 554));
  view.resize(792, 1000);
  EXPECT_EQ(view.widget_rect({0, 0, kCanvasWidth, kCanvasHeight}), QRect(0, 223, 792, 554));
  view.resize(1584, 1108);
  EXPECT_EQ(view.widget_rect(control_place(Control::start).rect), QRect(1344, 992, 172, 112));
}

TEST_F(MachineViewTest, APressAndReleaseOnDifferentButtonsIsNoClick) {
  view.resize(792, 554);
  QTest::mousePress(&view, Qt::LeftButton, {}, centre(Control::hold1));
  // A press on hold1 and a release on hold2 give no click, and a right-button click on hold1 gives
  // none either.
  QTest::mouseRelease(&view, Qt::LeftButton, {}, centre(Control::hold2));
  QTest::mouseClick(&view, Qt::RightButton, {}, centre(Control::hold1));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(MachineViewTest, AButtonDisabledWhileHeldDownTakesNoClick) {
  view.resize(792, 554);
  QTest::mousePress(&view, Qt::LeftButton, {}, centre(Control::start));
  // start was dark at the press, so enabling it before the release still gives no click. A click
  // needs the button enabled at both ends.
  set_enabled(m, Control::start, true);
  QTest::mouseRelease(&view, Qt::LeftButton, {}, centre(Control::start));
  EXPECT_TRUE(clicks.empty()) << "start was dark when pressed";

  QTest::mousePress(&view, Qt::LeftButton, {}, centre(Control::hold1));
  // hold1 was lit when pressed but goes dark before the release, so again no click reaches the
  // handler.
  set_enabled(m, Control::hold1, false);
  QTest::mouseRelease(&view, Qt::LeftButton, {}, centre(Control::hold1));
  EXPECT_TRUE(clicks.empty()) << "hold1 went dark before the release";
}

}  // namespace
}  // namespace zorvane::ui
