/*
 * Checks the reel strip table and draw_reels, which turns each reel's position into a picture, a
 * line symbol and a streak lamp, together with is_like, which decides when two symbols count as
 * alike. Positions run from 1 to 16. A position outside that range leaves its reel untouched, and
 * drawing the same positions again sends no pictures.
 */
#include <gtest/gtest.h>

#include <map>

#include "machine_fixture.h"
#include "reels/reel_strip.h"

namespace zorvane {
namespace {

using testing::MachineTest;

class ReelStripTest : public MachineTest {
 protected:
  // All three positions are written before a single draw_reels call, so the reels repaint together
  // from one consistent state.
  void place(int16_t p1, int16_t p2, int16_t p3) {
    m.state.reel_pos1 = p1;
    m.state.reel_pos2 = p2;
    m.state.reel_pos3 = p3;
    draw_reels(m);
  }
};

// The checked counts add up to 16 (3 + 2 + 2 + 2 + 7), matching positions 1 to 16.
TEST(ReelStrip, CarriesTheSymbolMixOfTheLoop) {
  std::map<std::string_view, int> counts;
  for (const StripPosition& p : kStrip) ++counts[p.symbol];
  EXPECT_EQ(counts["pound"], 3);
  EXPECT_EQ(counts["cherry"], 2);
  EXPECT_EQ(counts["melon"], 2);
  EXPECT_EQ(counts["bseven"], 2);
  for (const char* one : {"bell", "ybar", "rbar", "gbar", "rseven", "blue", "red"}) {
    EXPECT_EQ(counts[one], 1) << one;
  }
}

// Position 1 is the bell on every reel. Landing there does not clear a lit lamp: reel 2's red
// lamp, set beforehand, is still red afterwards.
TEST_F(ReelStripTest, PositionsOneShowTheBellOnAllReels) {
  m.state.streak_lamp2 = QStringLiteral("red");
  place(1, 1, 1);
  for (int reel = 1; reel <= 3; ++reel) {
    EXPECT_TRUE(shows(m, reel_control(reel), Image::cbp));
    EXPECT_EQ(line_symbol(m, reel), QStringLiteral("bell"));
  }
  EXPECT_EQ(m.state.streak_lamp1, QString());
  EXPECT_EQ(m.state.streak_lamp2, QStringLiteral("red"));
}

// Positions 8 to 10 light blue and 14 to 16 light red, while their line symbols differ. For
// example, 8 is an rbar under a blue lamp.
TEST_F(ReelStripTest, StreakPositionsSetSymbolAndLamp) {
  struct Case {
    int16_t position;
    Image picture;
    const char* symbol;
    const char* lamp;
  };
  for (const Case c : {Case{8, Image::psc, "rbar", "blue"}, Case{9, Image::scp, "blue", "blue"},
                       Case{10, Image::cpb, "pound", "blue"}, Case{14, Image::msp, "rseven", "red"},
                       Case{15, Image::spc, "red", "red"}, Case{16, Image::pcb, "cherry", "red"}}) {
    place(c.position, 1, 1);
    EXPECT_TRUE(shows(m, Control::reel1, c.picture)) << c.position;
    EXPECT_EQ(m.state.line_symbol1, QLatin1String(c.symbol)) << c.position;
    EXPECT_EQ(m.state.streak_lamp1, QLatin1String(c.lamp)) << c.position;
  }
}

// Positions 0 and 17 are off the strip, so reels 1 and 2 keep the cherry and melon they showed
// before and only reel 3 receives a picture.
TEST_F(ReelStripTest, PositionOffTheStripLeavesThatReelAlone) {
  place(5, 6, 7);
  out.pictures.clear();
  place(0, 17, 2);
  EXPECT_TRUE(shows(m, Control::reel1, Image::bcm));
  EXPECT_EQ(m.state.line_symbol1, QStringLiteral("cherry"));
  EXPECT_TRUE(shows(m, Control::reel2, Image::cmp));
  EXPECT_EQ(m.state.line_symbol2, QStringLiteral("melon"));
  EXPECT_TRUE(shows(m, Control::reel3, Image::bps));
  ASSERT_EQ(out.pictures.size(), 1U);
  EXPECT_EQ(out.pictures[0].first, Control::reel3);
}

// A second draw with unchanged positions adds no picture calls, so draw_reels only sends a picture
// when it changes.
TEST_F(ReelStripTest, DrawingTwiceIsDrawingOnce) {
  place(3, 9, 14);
  const MachineState once = m.state;
  const std::size_t changes = out.pictures.size();
  draw_reels(m);
  EXPECT_EQ(m.state.line_symbol1, once.line_symbol1);
  EXPECT_EQ(m.state.streak_lamp3, once.streak_lamp3);
  EXPECT_EQ(out.pictures.size(), changes);
}

// All zeros on a fresh machine show the unset picture and leave the line symbol empty.
TEST_F(ReelStripTest, FreshReelsShowNothing) {
  place(0, 0, 0);
  EXPECT_TRUE(shows(m, Control::reel1, Image::unset));
  EXPECT_TRUE(m.state.line_symbol1.isEmpty());
}

// Only the last three characters count: gbar and rbar share "bar", bseven and rseven share "ven",
// and red and blue differ ("red" against "lue"). Two empty strings are alike.
TEST(LikeSymbols, CompareTheLastThreeCharacters) {
  struct Case {
    const char* a;
    const char* b;
    bool like;
  };
  for (const Case c :
       {Case{"gbar", "rbar", true}, Case{"ybar", "gbar", true}, Case{"bseven", "rseven", true},
        Case{"bell", "bell", true}, Case{"red", "blue", false}, Case{"rbar", "rseven", false},
        Case{"cherry", "melon", false}, Case{"", "", true}}) {
    EXPECT_EQ(is_like(QLatin1String(c.a), QLatin1String(c.b)), c.like) << c.a << " " << c.b;
  }
}

}  // namespace
}  // namespace zorvane
