/*
 * Tests the statistics screen and its figures: the percentage and difference texts, and the window
 * that statscreen_Click opens and percentagetimer refreshes every 500 ms. It also covers how
 * update_actual_percent keeps the percentage finite, and the reset that asks before it clears
 * anything. GameTest supplies the machine, outputs and clock, and the nested Answering outputs
 * play the user's yes or no.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game_fixture.h"
#include "money/actual_percent.h"
#include "money/statistics.h"

namespace zorvane {
namespace {

using testing::GameTest;

TEST(StatisticsTexts, PercentagesAreCutToFiveCharacters) {
  struct Case {
    float percent;
    const char* pcent;
    const char* difference;
  };
  // The difference is measured from 80, so 81.234567 gives " +1.234" and 0 gives " -80".
  for (const Case c : {Case{81.234567F, " 81.23%", " +1.234"}, Case{80, " 80%", " 0"},
                       Case{123.456F, " 123.4%", " +43.45"}, Case{65.5F, " 65.5%", " -14.5"},
                       Case{0, " 0%", " -80"}}) {
    EXPECT_EQ(percent_text(c.percent), QLatin1String(c.pcent)) << c.percent;
    EXPECT_EQ(difference_text(c.percent), QLatin1String(c.difference)) << c.percent;
  }
}

class StatisticsTest : public GameTest {
 protected:
  // Records each question as caption, colon and text, and returns the current answer, so a test
  // can switch from no to yes between calls.
  class Answering : public testing::RecordingOutputs {
   public:
    bool ask(const QString& caption, const QString& text) override {
      questions << caption + QStringLiteral(": ") + text;
      return answer;
    }
    bool answer = false;
    QStringList questions;
  };
};

TEST_F(StatisticsTest, OneWindowRefreshedTwiceASecondUntilBack) {
  // A second click must still leave a single window, and its fields stay blank until the first 500
  // ms refresh.
  statscreen_Click(m);
  statscreen_Click(m);
  EXPECT_TRUE(m.windows.statistics.open);
  EXPECT_EQ(m.windows.statistics.moneyin, QStringLiteral(" "));
  advance(500);
  EXPECT_EQ(m.windows.statistics.moneyin, QStringLiteral(" \u00A3100.00"));
  EXPECT_EQ(m.windows.statistics.pcent, QStringLiteral(" 80%"));
  EXPECT_EQ(m.windows.statistics.text6, QStringLiteral(" \u00A320.00"));
  // With 100 in and 90 out the next refresh shows 90%, so each refresh works from the current
  // books.
  m.state.money_out = 90;
  advance(500);
  EXPECT_EQ(m.windows.statistics.pcent, QStringLiteral(" 90%"));
  statistics_back(m);
  EXPECT_FALSE(m.windows.statistics.open);
  EXPECT_FALSE(running(TimerId::percentagetimer));
}

TEST_F(StatisticsTest, WithNothingPaidOutThePercentageKeepsItsValue) {
  // With money_out at zero, the refresh leaves the earlier 42 in place instead of computing zero.
  m.state.money_out = 0;
  m.state.actual_percent = 42;
  statscreen_Click(m);
  advance(500);
  EXPECT_FLOAT_EQ(m.state.actual_percent, 42);
}

// Books a float holds can imply a percentage it cannot; the percentage then
// stays at the largest one it can, on the side the books point to, so the
// figures built on it remain numbers.
TEST_F(StatisticsTest, ThePercentageStaysFiniteWhateverTheBooks) {
  constexpr float kMost = std::numeric_limits<float>::max();
  struct Case {
    float money_in;
    float money_out;
    float percent;
  };
  // For example, 1 in and 3.402823e38 out overflow the float when scaled to a percentage, so the
  // result is the float maximum; a negative money_in gives the lowest float.
  for (const Case c : {Case{1, 3.402823e38F, kMost}, Case{0.1F, 1e37F, kMost},
                       Case{-1e-30F, 1e10F, -kMost}, Case{1e-38F, 1e10F, kMost}}) {
    m.state.money_in = c.money_in;
    m.state.money_out = c.money_out;
    m.state.actual_percent = 0;
    update_actual_percent(m);
    EXPECT_EQ(m.state.actual_percent, c.percent) << c.money_in << " " << c.money_out;
    // The window's refresh is checked only when money_in is positive, and it must arrive at the
    // same limited value.
    if (c.money_in > 0) {
      m.state.actual_percent = 0;
      statscreen_Click(m);
      advance(500);
      EXPECT_EQ(m.state.actual_percent, c.percent) << c.money_in << " " << c.money_out;
      EXPECT_NE(m.windows.statistics.pcent, QStringLiteral(" 0%"));
      statistics_back(m);
    }
  }
}

TEST_F(StatisticsTest, ResetOnlyOnYes) {
  Answering asking;
  Machine machine(asking, random);
  machine.state.money_in = 7;
  machine.state.last_win = 5;
  // The first call is answered no and must change nothing; after yes the books go back to 100 in,
  // 80 out and a hopper of 125, while last_win is kept.
  statistics_reset(machine);
  EXPECT_FLOAT_EQ(machine.state.money_in, 7);
  asking.answer = true;
  statistics_reset(machine);
  EXPECT_FLOAT_EQ(machine.state.money_in, 100);
  EXPECT_FLOAT_EQ(machine.state.money_out, 80);
  EXPECT_FLOAT_EQ(machine.state.hopper, 125);
  EXPECT_FLOAT_EQ(machine.state.last_win, 5);
  EXPECT_EQ(asking.questions.value(0), QStringLiteral("Reset Machine Statistics: Are you sure?"));
}

}  // namespace
}  // namespace zorvane
