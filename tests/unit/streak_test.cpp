/*
 * Tests the streak feature: the nine-lamp grid that mirrors red and blue streak symbols in the
 * reel windows, the announcement that blinks a title and then draws a prize capped by colour, the
 * chase patterns, and the streak spin that acts out a drawn prize line. Each test sets machine
 * state on the fixture `m`, moves its timers on with advance or run_until, queues random draws,
 * and then reads state, panel images and recorded outputs. StreakTest reads the grid lamps as a
 * text picture, and StreakSpinTest adds a timed spin on top of it.
 */
#include <gtest/gtest.h>

#include "features/streak_feature.h"
#include "features/streak_grid.h"
#include "game_fixture.h"
#include "money/win_evaluation.h"
#include "reels/streak_spin.h"

namespace zorvane {
namespace {

using testing::GameTest;

class StreakTest : public GameTest {
 protected:
  // The grid as a 9-character picture: R red, B blue, . dark.
  QString grid() const {
    QString g;
    for (int lamp = 1; lamp <= 9; ++lamp) {
      const Image i = m.panel.image(grid_control(lamp));
      // Any image other than sred or sblue reads as '.', so an unexpected picture fails the string
      // comparison as a dark lamp.
      g += i == Image::sred ? u'R' : i == Image::sblue ? u'B' : u'.';
    }
    return g;
  }
};

TEST_F(StreakTest, TheGridMirrorsStreakSymbolsInTheWindows) {
  struct Case {
    int16_t p1, p2, p3;
    const char* grid;
    const char* kind;
  };
  // Three lit lamps of one colour give that colour, as in "red". Both colours give "mixed". The
  // last case lights only two lamps, so evaluate_win sets no kind at all.
  for (const Case c : {Case{9, 15, 10, "..BBR....", "mixed"}, Case{16, 14, 15, "R....R.R.", "red"},
                       Case{9, 9, 1, "...BB....", ""}}) {
    // The previous case's evaluate_win may have started the announcement and set a kind, so both
    // are reset before the next case is placed.
    m.timers.disable(TimerId::start_winstreak);
    m.state.streak_kind.clear();
    clear_streak_grid(m);
    place(c.p1, c.p2, c.p3);
    light_streak_grid(m);
    EXPECT_EQ(grid(), QLatin1String(c.grid)) << c.p1 << " " << c.p2 << " " << c.p3;
    evaluate_win(m);
    EXPECT_EQ(m.state.streak_kind, QLatin1String(c.kind));
  }
}

TEST_F(StreakTest, AHeldReelKeepsItsColourThroughTheClear) {
  place(14, 1, 1);
  light_streak_grid(m);
  // -1 marks reel 1 as held. The test expects the clear to darken every lamp but keep reel 1's
  // recorded colour.
  m.state.held1 = -1;
  clear_streak_grid(m);
  EXPECT_EQ(m.state.streak_lamp1, QStringLiteral("red"));
  EXPECT_EQ(grid(), QStringLiteral("........."));
}

TEST_F(StreakTest, TheAnnouncementBlinksThenDrawsAPrizeByColour) {
  struct Case {
    const char* kind;
    int highest;
    TimerId chase;
    const char* title;
  };
  // highest is the largest pick the colour allows: 11 for red, 8 for blue and 5 for mixed. A pick
  // is a ladder position, and 11 acts out three bells in the spin test below.
  for (const Case c : {Case{"red", 11, TimerId::redstreak, "* RED STREAK *"},
                       Case{"blue", 8, TimerId::bluestreak, "* BLUE STREAK *"},
                       Case{"mixed", 5, TimerId::mixedstreak, "* MIXED STREAK *"}}) {
    m.timers.disable(TimerId::spinreel1);
    m.state.streak_kind = QLatin1String(c.kind);
    m.state.winstreak_step = 1;
    set_enabled(m, Control::stopper, true);
    out.sounds.clear();
    m.timers.enable(TimerId::start_winstreak);
    // The ticks are 120 ms. The sound comes after one tick, the title after three and a blank
    // display after four. With winstreak_step 1, the announcement ends after twenty ticks in all.
    advance(120);
    EXPECT_EQ(out.sounds, QStringList{QStringLiteral("winner.wav")});
    advance(2 * 120);
    EXPECT_EQ(shown().trimmed(), QLatin1String(c.title));
    advance(120);
    EXPECT_TRUE(shown().trimmed().isEmpty());
    // The highest prize of the colour is the highest draw allowed.
    draws({c.highest});
    advance(16 * 120);
    EXPECT_FALSE(running(TimerId::start_winstreak)) << c.kind;
    EXPECT_TRUE(running(c.chase));
    EXPECT_TRUE(running(TimerId::spinreel1));
    EXPECT_EQ(m.state.streak_pick, c.highest);
    EXPECT_EQ(shown().trimmed(), QStringLiteral("** HERE WE GO **"));
    EXPECT_FALSE(is_enabled(m, Control::stopper));
    EXPECT_FALSE(is_enabled(m, Control::start));
    EXPECT_EQ(m.state.winstreak_step, 1);
    // Once a draw above highest is queued, the test expects begin_streak_spin to raise
    // DrawOutOfRange, so the draw it requests is capped at the colour's highest pick.
    EXPECT_THROW(
        {
          random.queue(c.highest + 1);
          begin_streak_spin(m);
        },
        DrawOutOfRange);
  }
}

TEST_F(StreakTest, TheFirstAnnouncementAfterStartUpHasAnExtraTick) {
  m.state.streak_kind = QStringLiteral("blue");
  m.state.winstreak_step = 0;
  m.timers.enable(TimerId::start_winstreak);
  draws({1});
  run_until_off(TimerId::start_winstreak);
  // With winstreak_step 0, the announcement takes 21 ticks, which is 21 × 120 = 2520 ms. That is
  // one tick more than the twenty seen with step 1.
  EXPECT_EQ(m.timers.now(), 21 * 120);
}

TEST_F(StreakTest, TheChaseFollowsItsPattern) {
  struct Case {
    int16_t step;
    TimerId chase;
    const char* grid;
  };
  for (const Case c :
       {Case{1, TimerId::redstreak, "R...R...R"}, Case{2, TimerId::mixedstreak, ".R..B..R."},
        Case{13, TimerId::bluestreak, "B........"}, Case{36, TimerId::mixedstreak, "..B..R.RB"},
        Case{41, TimerId::mixedstreak, "BRBRBRBRB"}, Case{42, TimerId::redstreak, "RRRR.RRRR"},
        Case{49, TimerId::mixedstreak, "........B"}, Case{50, TimerId::redstreak, "........."}}) {
    // Each case draws one frame of its chase for the given step and moves the step on. Step 50 is
    // all dark and wraps the step back to 1.
    m.state.streak_step = c.step;
    m.timers.enable(c.chase);
    advance(100);
    m.timers.disable(c.chase);
    EXPECT_EQ(grid(), QLatin1String(c.grid)) << c.step;
  }
  EXPECT_EQ(m.state.streak_step, 1);  // after step 50 the chase begins again
}

class StreakSpinTest : public StreakTest {
 protected:
  // The wait ends as soon as cash_win runs, so callers disable cash_win first. Otherwise the spin
  // would time out at zero.
  int64_t spin(int16_t pick) {
    m.state.streak_pick = pick;
    m.state.anim_step = 1;
    const int64_t start = m.timers.now();
    m.timers.enable(TimerId::spinreel1);
    run_until([&] { return running(TimerId::cash_win); });
    return m.timers.now() - start;
  }
};

TEST_F(StreakSpinTest, ActsOutTheDrawnLineAndHandsThePrizeOn) {
  struct Case {
    int16_t pick;
    std::array<Image, 3> pictures;
    std::array<const char*, 3> symbols;
    float prize;
  };
  // Each pick acts out its ladder line. Pick 4 gives a bar mix paying 2.4, pick 2 gives a sevens
  // mix paying 1.6, and pick 11 gives three bells paying 25.
  for (const Case& c :
       {Case{4, {Image::pbs, Image::sbc, Image::psc}, {"gbar", "ybar", "rbar"}, 2.4F},
        Case{2, {Image::msp, Image::psb, Image::msp}, {"rseven", "bseven", "rseven"}, 1.6F},
        Case{11, {Image::cbp, Image::cbp, Image::cbp}, {"bell", "bell", "bell"}, 25}}) {
    m.timers.disable(TimerId::cash_win);
    // A starting total of 3 shows that the prize is added to streak_total rather than replacing
    // it.
    m.state.streak_total = 3;
    m.state.win_kind = QStringLiteral("winstreak");
    // Position 14 lights reel 3 red. The later checks expect the spin to change the pictures and
    // line symbols but leave reel_pos1 and that lamp colour as placed.
    place(5, 6, 14);
    spin(c.pick);
    for (int reel = 1; reel <= 3; ++reel) {
      EXPECT_TRUE(shows(m, reel_control(reel), c.pictures[static_cast<std::size_t>(reel - 1)]))
          << c.pick;
      EXPECT_EQ(line_symbol(m, reel), QLatin1String(c.symbols[static_cast<std::size_t>(reel - 1)]));
    }
    EXPECT_FLOAT_EQ(m.state.win_amount, c.prize);
    EXPECT_FLOAT_EQ(m.state.last_win, c.prize);
    EXPECT_FLOAT_EQ(m.state.streak_total, 3 + c.prize);
    EXPECT_EQ(m.state.win_kind, QStringLiteral("winstreak"));
    EXPECT_EQ(m.state.reel_pos1, 5);
    EXPECT_EQ(m.state.streak_lamp3, QStringLiteral("red"));
    EXPECT_TRUE(shows(m, Control::cash1, Image::cash1dark));
  }
}

TEST_F(StreakSpinTest, FiveTicksFastNineSlowAndRandomDrawsOncePerReel) {
  struct Case {
    int16_t speed;
    std::vector<int> draws;
    int64_t ms;
  };
  // Speed 1 takes 3 reels × 5 ticks × 50 ms = 750 ms, and speed 2 takes 3 × 9 × 50 = 1350 ms,
  // neither drawing at all. Speed 3 takes one draw per reel, and the queued draws give 5 + 9 + 9
  // ticks, which is 1150 ms.
  for (const Case& c :
       {Case{1, {}, 3 * 5 * 50}, Case{2, {}, 3 * 9 * 50}, Case{3, {3, 1, 2}, (5 + 9 + 9) * 50}}) {
    m.timers.disable(TimerId::cash_win);
    m.state.reel_speed = c.speed;
    for (int d : c.draws) random.queue(d);
    EXPECT_EQ(spin(1), c.ms) << c.speed;
    EXPECT_EQ(random.pending(), 0U);
  }
}

TEST_F(StreakSpinTest, OnlyTheMiddleTimerPassesHeldReelsOver) {
  // Reel 3 is held, and reel 1's timer is started as in spin().
  m.state.held3 = -1;
  m.state.streak_pick = 1;
  m.state.anim_step = 1;
  m.timers.enable(TimerId::spinreel1);
  advance(50);
  // During reel 1's timer, the held reel 3 still shows the effect picture.
  EXPECT_TRUE(shows(m, Control::reel3, Image::effect3));
  run_until([&] { return running(TimerId::spinreel2); });
  // The recorded pictures are cleared, so the loop below sees only what spinreel2 drew. That timer
  // animates reel 2 but never touches the held reel 3.
  out.pictures.clear();
  advance(100);
  EXPECT_TRUE(shows(m, Control::reel2, Image::effect3));
  for (const auto& [control, image] : out.pictures) EXPECT_NE(control, Control::reel3);
}

}  // namespace
}  // namespace zorvane
