#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/machine.h"
#include "core/random_source.h"
#include "presentation/display.h"

namespace zorvane {
namespace {

// Two machines shown the same texts: one lit all along, the other dark for
// a while and lit again.
class DisplayCatchUp : public ::testing::Test {
 protected:
  using Show = std::function<void(Machine&)>;

  static Show text(const char16_t* t) {
    return [t](Machine& m) { show_text(m, QStringView(t)); };
  }
  static Show composed(const char16_t* t) {
    return [t](Machine& m) {
      show_composed(m, [t](DisplayLine& line) { append_text(line, QStringView(t)); });
    };
  }
  // A frame that shows the text the display already has.
  static Show refreshed() {
    return [](Machine& m) { refresh_display(m); };
  }

  void both(const std::vector<Show>& shows) {
    for (const Show& show : shows) {
      show(lit);
      show(relit);
    }
  }

  bool alike() const {
    return lit.panel.cells == relit.panel.cells &&
           lit.state.display_text == relit.state.display_text;
  }

  Outputs outputs;
  QueuedRandom random;
  Machine lit{outputs, random};
  Machine relit{outputs, random};
};

TEST_F(DisplayCatchUp, ALitDisplayHasCaughtUpOnlyOnceEveryCellIsDrawnAgain) {
  both({text(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ")});
  darken_display(relit);
  EXPECT_FALSE(display_caught_up(relit));
  // Dark: a cell of the relit display keeps the C of the first text.
  both({text(u"     YOU'VE WON"), composed(u"     BONUS WIN")});
  light_display(relit);
  // The comma is a character the display cannot draw: its cell keeps what
  // it had, a blank on one display, the C on the other.
  both({text(u"\u00A31,234.56")});
  EXPECT_FALSE(display_caught_up(relit));
  EXPECT_FALSE(alike());
  both({text(u"  *")});
  EXPECT_TRUE(display_caught_up(relit));
  EXPECT_TRUE(alike());
}

TEST_F(DisplayCatchUp, ATextNotPutTogetherInTheDarkHoldsTheCatchUpBack) {
  both({text(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ")});
  darken_display(relit);
  both({composed(u"NEW LINE")});
  light_display(relit);
  // The relit display draws the text it had before the dark line.
  both({refreshed()});
  EXPECT_FALSE(display_caught_up(relit));
  EXPECT_FALSE(alike());
  both({composed(u"ZORVANE"), refreshed()});
  EXPECT_TRUE(display_caught_up(relit));
  EXPECT_TRUE(alike());
}

TEST_F(DisplayCatchUp, ADarkDisplayDrawsNothingAndHasNotCaughtUp) {
  both({text(u"ABC")});
  darken_display(relit);
  both({text(u"XYZ"), composed(u"PQR")});
  EXPECT_EQ(relit.state.display_text.left(3), QStringLiteral("ABC"));
  EXPECT_FALSE(display_caught_up(relit));
}

}  // namespace
}  // namespace zorvane
