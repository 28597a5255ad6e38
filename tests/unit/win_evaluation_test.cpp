/*
 * Tests evaluate_win: the pay-table prizes, the ladder prize paid for each streak line, the side
 * effects of a cash win, and how lit streak lamps override the line. line and lamps set the three
 * line symbols and lamp colours. Each case first stops cash_win and zeroes win_amount, so the
 * expectations see only the evaluation under test.
 */
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"
#include "money/cash_ladder.h"
#include "money/pay_table.h"
#include "money/win_evaluation.h"

namespace zorvane {
namespace {

using testing::GameTest;

class WinEvaluationTest : public GameTest {};

TEST_F(WinEvaluationTest, PayTable) {
  struct Case {
    const char* a;
    const char* b;
    const char* c;
    float prize;
  };
  // Any mix of bars pays 2.4, and any mix of the two sevens pays 1.6. The red and blue streak
  // symbols pay nothing on the line, and neither does a cherry pair with a third symbol.
  const Case cases[] = {
      {"bell", "bell", "bell", 25},         {"rseven", "rseven", "rseven", 15},
      {"bseven", "bseven", "bseven", 10},   {"rbar", "rbar", "rbar", 7},
      {"ybar", "ybar", "ybar", 5},          {"gbar", "gbar", "gbar", 4},
      {"melon", "melon", "melon", 3},       {"rbar", "gbar", "ybar", 2.4F},
      {"gbar", "gbar", "rbar", 2.4F},       {"cherry", "cherry", "cherry", 2},
      {"rseven", "bseven", "rseven", 1.6F}, {"bseven", "bseven", "rseven", 1.6F},
      {"pound", "pound", "pound", 1},       {"rseven", "rseven", "cherry", 0},
      {"blue", "blue", "blue", 0},          {"red", "red", "red", 0},
      {"rbar", "rseven", "gbar", 0},        {"cherry", "cherry", "bell", 0},
  };
  for (const Case& c : cases) {
    m.timers.disable(TimerId::cash_win);
    m.state.win_amount = 0;
    m.state.win_kind.clear();
    set_enabled(m, Control::start, true);
    line(c.a, c.b, c.c);
    lamps("", "", "");
    evaluate_win(m);
    const std::string what = std::string(c.a) + " " + c.b + " " + c.c;
    EXPECT_FLOAT_EQ(m.state.win_amount, c.prize) << what;
    // A prize of 1 or more starts cash_win and disables start. Only the 25 bell line is called a
    // jackpot.
    EXPECT_EQ(running(TimerId::cash_win), c.prize >= 1) << what;
    EXPECT_EQ(is_enabled(m, Control::start), c.prize < 1) << what;
    EXPECT_EQ(m.state.win_kind == QLatin1String("jackpot"), c.prize == 25) << what;
    if (c.prize >= 1) {
      EXPECT_FLOAT_EQ(m.state.last_win, c.prize) << what;
      EXPECT_TRUE(shows(m, Control::cash11, Image::cash11dark)) << what;
    }
  }
}

TEST_F(WinEvaluationTest, EveryStreakLineIsPaidWithItsLadderPrize) {
  for (int rung = 1; rung <= kLadderRungs; ++rung) {
    // Ladder positions count from 1 while kStreakLines counts from 0.
    const StreakLine& streak = kStreakLines[static_cast<std::size_t>(rung - 1)];
    m.timers.disable(TimerId::cash_win);
    m.state.win_amount = 0;
    line(std::string(streak[0].symbol).c_str(), std::string(streak[1].symbol).c_str(),
         std::string(streak[2].symbol).c_str());
    lamps("", "", "");
    evaluate_win(m);
    EXPECT_EQ(m.state.win_amount, ladder_prize(rung)) << "ladder position " << rung;
    // Mapping each paid prize back to its own position means no two rungs share a prize.
    EXPECT_EQ(ladder_rung_of(m.state.last_win), rung) << "ladder position " << rung;
  }
}

TEST_F(WinEvaluationTest, ACashWinEndsHoldsAndNudgesAndCheers) {
  m.state.pair_holds = 2;
  m.state.hold_enabled = -1;
  m.state.nudges = 3;
  // A cash win is expected to end pair holds, the hold offer and nudges, and to play winner.wav
  // once.
  line("melon", "melon", "melon");
  evaluate_win(m);
  EXPECT_EQ(m.state.pair_holds, 0);
  EXPECT_EQ(m.state.hold_enabled, 0);
  EXPECT_EQ(m.state.nudges, 0);
  EXPECT_EQ(out.sounds, QStringList{QStringLiteral("winner.wav")});
}

TEST_F(WinEvaluationTest, StreakLampsTakePrecedenceOverTheLine) {
  struct Case {
    const char* l1;
    const char* l2;
    const char* l3;
    const char* kind;
    const char* title;
  };
  // Three lit lamps decide the kind whatever the line shows. The red and mixed streaks put a title
  // up, and the blue streak shows none.
  const Case cases[] = {
      {"red", "red", "red", "red", "      * RED STREAK *"},
      {"blue", "blue", "blue", "blue", nullptr},
      {"red", "blue", "red", "mixed", "     * MIXED STREAK *"},
      {"blue", "blue", "red", "mixed", "     * MIXED STREAK *"},
  };
  for (const Case& c : cases) {
    m.timers.disable(TimerId::start_winstreak);
    m.state.win_amount = 0;
    m.state.hold_enabled = -1;
    out.displays.clear();
    out.sounds.clear();
    line("cherry", "cherry", "cherry");
    lamps(c.l1, c.l2, c.l3);
    evaluate_win(m);
    EXPECT_EQ(m.state.streak_kind, QLatin1String(c.kind));
    EXPECT_EQ(m.state.win_kind, QStringLiteral("winstreak"));
    EXPECT_TRUE(running(TimerId::start_winstreak));
    EXPECT_FALSE(running(TimerId::cash_win));
    // Three cherries set win_amount to 2, but no cash_win starts, no sound plays and the hold
    // offer is withdrawn.
    EXPECT_FLOAT_EQ(m.state.win_amount, 2);  // kept, not paid
    EXPECT_EQ(m.state.hold_enabled, 0);
    EXPECT_TRUE(out.sounds.isEmpty());
    if (c.title != nullptr) {
      EXPECT_EQ(out.displays.value(0).trimmed(), QString::fromLatin1(c.title).trimmed());
    } else {
      EXPECT_TRUE(out.displays.isEmpty());
    }
  }
}

TEST_F(WinEvaluationTest, TwoLitLampsAreNoStreak) {
  // This line pays nothing, and two lit lamps start no announcement, set no kind and draw no
  // picture.
  line("cherry", "bell", "pound");
  lamps("red", "blue", "");
  evaluate_win(m);
  EXPECT_FALSE(running(TimerId::start_winstreak));
  EXPECT_TRUE(m.state.win_kind.isEmpty());
  EXPECT_TRUE(out.pictures.empty());
}

}  // namespace
}  // namespace zorvane
