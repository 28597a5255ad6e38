/*
 * Checks that the game code reports to GameEvents, and in what order. ToldEvents turns each
 * callback into one line of text and keeps the payout and transfer amounts so they can be summed.
 * GameEventsTest points m.events at a ToldEvents, then drives the machine with clicks, queued
 * random draws, direct calls and timers run until they start or stop, and compares the lines it
 * collected. Each table case resets the recorder first, and several cases also check that every
 * queued draw was used up.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "core/game_events.h"
#include "features/hold_press.h"
#include "features/nudges.h"
#include "game_fixture.h"
#include "machine/player_input.h"
#include "money/payout.h"
#include "money/repeat_chance.h"
#include "money/transfer.h"
#include "money/win_evaluation.h"
#include "reels/game_start.h"
#include "reels/streak_spin.h"

namespace zorvane {
namespace {

using testing::GameTest;

// Two decimals, fixed: 0.25F gives "0.25" and 10.0F gives "10.00".
QString money(float pounds) {
  return QString::number(static_cast<double>(pounds), 'f', 2);
}

// For example, offered with 2 held gives "offered, 2 held".
QString holds(HoldUse h) {
  return (h.offered ? QStringLiteral("offered, ") : QStringLiteral("not offered, ")) +
         QString::number(h.held) + QStringLiteral(" held");
}

// Writes down every event in order; payout and transfer steps also keep
// their amounts for summing.
class ToldEvents final : public GameEvents {
 public:
  void game_started(float stake, HoldUse h) override {
    say(QStringLiteral("game ") + money(stake) + QStringLiteral(", ") + holds(h));
  }
  void free_spin_awarded(FreeSpinAward award) override {
    say((award == FreeSpinAward::dont_hold_any ? QStringLiteral("award DONT HOLD ANY")
                                               : QStringLiteral("award LET 'EM SPIN")));
  }
  void free_spin_started(HoldUse h) override { say(QStringLiteral("I LIKE IT spin, ") + holds(h)); }
  void nudges_awarded(NudgeKind kind, int nudges) override {
    // The array is indexed by the enum's value, so its order must follow NudgeKind: plain, random,
    // skill.
    static constexpr std::array<const char*, 3> kKinds{"plain", "random", "skill"};
    say(QStringLiteral("%1 nudges %2")
            .arg(QLatin1String(kKinds[static_cast<std::size_t>(kind)]))
            .arg(nudges));
  }
  void streak_started(StreakKind kind) override {
    // Indexed by StreakKind's value in the order red, blue, mixed.
    static constexpr std::array<const char*, 3> kKinds{"red", "blue", "mixed"};
    say(QStringLiteral("%1 streak").arg(QLatin1String(kKinds[static_cast<std::size_t>(kind)])));
  }
  void prize_announced(const Prize& prize) override {
    say(QStringLiteral("%1 prize, rung %2, %3")
            .arg(QLatin1String(prize.source == PrizeSource::line ? "line" : "streak"))
            .arg(prize.rung)
            .arg(money(prize.value)));
  }
  // Every payout step gets the same line so without_payout_steps can strip them, while its amount
  // is kept for summing.
  void payout_step(float amount) override {
    say(QStringLiteral("payout step"));
    payouts.push_back(amount);
  }
  void repeat_offered(RepeatFeature feature) override {
    say(QStringLiteral("%1 repeat offered").arg(name(feature)));
  }
  void repeat_decided(RepeatFeature feature, bool taken) override {
    say(QStringLiteral("%1 repeat %2")
            .arg(name(feature), QLatin1String(taken ? "taken" : "declined")));
  }
  // The line carries the step number and the amount goes to transfers, so tests check order and
  // money separately.
  void transfer_step(int step, float amount) override {
    say(QStringLiteral("transfer step %1").arg(step));
    transfers.push_back(amount);
  }

  std::vector<std::string> lines;
  std::vector<float> payouts;
  std::vector<float> transfers;

 private:
  // Stored as std::string so that Lines built from string literals compare directly.
  void say(const QString& line) { lines.push_back(line.toStdString()); }
  static QString name(RepeatFeature feature) {
    return feature == RepeatFeature::jackpot ? QStringLiteral("jackpot") : QStringLiteral("streak");
  }
};

using Lines = std::vector<std::string>;

// The 0.0F start keeps the sum a float; callers compare it with a 1e-4 tolerance because float
// steps do not add up exactly.
float sum(const std::vector<float>& amounts) {
  return std::accumulate(amounts.begin(), amounts.end(), 0.0F);
}

class GameEventsTest : public GameTest {
 protected:
  // The machine keeps a pointer to told, so later tests reset it by assigning a fresh ToldEvents
  // to the same object instead of making a new one.
  GameEventsTest() { m.events = &told; }

  // The events other than payout steps, in order.
  Lines without_payout_steps() const {
    Lines lines = told.lines;
    // Removes every "payout step" entry, leaving the other events in their original order.
    std::erase(lines, "payout step");
    return lines;
  }

  ToldEvents told;
};

TEST_F(GameEventsTest, APaidLineWinIsToldFromStakeToLastPayoutStep) {
  struct Case {
    const char* name;
    std::array<int16_t, 3> place;
    bool hold_pair;
    std::vector<int> draws;
    const char* game;
    const char* prize;
    float paid;
  };
  // Paid amounts are whole pounds: the 2.40 mixed-bar prize is paid as 3.0, which gives lround(3.0
  // * 10) = 30 payout steps.
  const std::vector<Case> cases{
      // ybar, rbar, gbar: mixed bars, rounded up to the pound by the bonus.
      {"mixed bars",
       {2, 3, 4},
       false,
       {4, 8, 11},
       "game 0.25, not offered, 0 held",
       "line prize, rung 4, 2.40",
       3.0F},
      // Two held cherries after LET 'EM SPIN, and a third drawn.
      {"held cherries",
       {5, 16, 1},
       true,
       {5},
       "game 0.25, offered, 2 held",
       "line prize, rung 3, 2.00",
       2.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    told = ToldEvents();
    place(c.place[0], c.place[1], c.place[2]);
    // Sets up the pair-hold offer with both reels already held, so the game is told as offered
    // with 2 held.
    if (c.hold_pair) {
      m.state.hold_enabled = -1;
      m.state.pair_holds = 3;
      m.state.held1 = -1;
      m.state.held2 = -1;
    }
    // Every draw is queued before start; random.pending() at the end proves each one was consumed.
    for (int d : c.draws) random.queue(d);
    const float bank_before = m.state.bank;
    click(m, Control::start);
    // The payout runs on the newbonuswin timer: wait for it to start, then run it until it stops.
    ASSERT_TRUE(run_until([&] { return running(TimerId::newbonuswin); }));
    run_until_off(TimerId::newbonuswin);

    ASSERT_EQ(without_payout_steps(), (Lines{c.game, c.prize}));
    // After the game line and the prize line, every remaining line must be a payout step, so no
    // other event comes in between.
    EXPECT_EQ(Lines(told.lines.begin() + 2, told.lines.end()),
              Lines(told.lines.size() - 2, "payout step"));
    EXPECT_EQ(told.payouts.size(), static_cast<std::size_t>(std::lround(c.paid * 10)));
    EXPECT_NEAR(sum(told.payouts), c.paid, 1e-4);
    // The bank must grow by exactly what the payout steps reported.
    EXPECT_NEAR(m.state.bank - bank_before, sum(told.payouts), 1e-4);
    EXPECT_EQ(random.pending(), 0U);
  }
}

// With no credits the start click must not report a game.
TEST_F(GameEventsTest, WithoutCreditsNoGameIsTold) {
  m.state.credits = 0;
  click(m, Control::start);
  EXPECT_TRUE(told.lines.empty());
}

TEST_F(GameEventsTest, TwoLikeSymbolsAfterNudgesAwardDontHoldAny) {
  // With actual_percent at 80 and a queued draw of 1, two cherries after nudges end in the DONT
  // HOLD ANY award.
  place(5, 16, 6);  // cherry, cherry, melon
  m.state.actual_percent = 80;
  draws({1});
  decide_holds_after_nudges(m);
  EXPECT_EQ(told.lines, Lines{"award DONT HOLD ANY"});
}

TEST_F(GameEventsTest, ACancelledBadHoldAwardsDontHoldAnyAgain) {
  // The hold click alone reports nothing; the award is only told when the bad hold is cancelled.
  m.state.dont_hold = QStringLiteral("true");
  click(m, Control::hold1);
  EXPECT_TRUE(told.lines.empty());
  click(m, Control::cancelbutton);
  EXPECT_EQ(told.lines, Lines{"award DONT HOLD ANY"});
}

TEST_F(GameEventsTest, TheThirdPairHoldAwardsLetEmSpin) {
  place(6, 13, 1);  // melon, melon
  // Two pair holds are already counted, so holding the melon pair makes the third.
  m.state.pair_holds = 2;
  m.state.hold_enabled = -1;
  click(m, Control::hold1);
  click(m, Control::hold2);
  EXPECT_EQ(told.lines, Lines{"award LET 'EM SPIN"});
}

TEST_F(GameEventsTest, TheFreeSpinIsToldInsteadOfAPaidGame) {
  // A due free spin replaces game_started with free_spin_started, carrying the one held reel.
  m.state.like_it_due = QStringLiteral("true");
  m.state.hold_enabled = -1;
  m.state.held1 = -1;
  click(m, Control::start);
  EXPECT_EQ(told.lines, Lines{"I LIKE IT spin, offered, 1 held"});
}

// drift chooses the kind: at 3 the count is drawn at once (draws 1 and 2 give 2 plain nudges); at
// 7 or 12 nothing is told until press_start, which draws 4 random nudges or takes the 3 the skill
// light shows.
TEST_F(GameEventsTest, NudgesAreToldWithTheirKindAndCount) {
  struct Case {
    float drift;
    std::vector<int> award_draws;
    // A selection ends on start: the count the skill light shows, or a draw.
    int16_t selected;
    std::vector<int> start_draws;
    const char* told;
  };
  const std::vector<Case> cases{
      {3, {1, 2}, 0, {}, "plain nudges 2"},
      {7, {1}, 0, {4}, "random nudges 4"},
      {12, {1}, 3, {}, "skill nudges 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.told);
    told = ToldEvents();
    // Turned off so a timer left running by the case before cannot pass the running(addnudges)
    // checks.
    for (TimerId t : {TimerId::addnudges, TimerId::pseudo_nudges, TimerId::skill_nudges}) {
      m.timers.disable(t);
    }
    m.state.drift = c.drift;
    m.state.nudges = 0;
    for (int d : c.award_draws) random.queue(d);
    award_nudges(m);
    // The addnudges timer not running means the count is still to be chosen at start, so nothing
    // may have been told yet.
    if (!running(TimerId::addnudges)) {
      EXPECT_TRUE(told.lines.empty());
      m.state.nudges = c.selected;
      for (int d : c.start_draws) random.queue(d);
      press_start(m);
    }
    EXPECT_EQ(told.lines, Lines{c.told});
    EXPECT_TRUE(running(TimerId::addnudges));
    EXPECT_EQ(random.pending(), 0U);
  }
}

TEST_F(GameEventsTest, StreaksAndTheirPrizesAreTold) {
  struct Case {
    std::array<const char*, 3> lamps;
    const char* told;
  };
  const std::vector<Case> cases{
      {{"red", "red", "red"}, "red streak"},
      {{"blue", "blue", "blue"}, "blue streak"},
      {{"red", "blue", "red"}, "mixed streak"},
  };
  for (const Case& c : cases) {
    told = ToldEvents();
    // The same line is evaluated each time; only the three lamps decide which kind of streak is
    // told.
    line("cherry", "melon", "pound");
    lamps(c.lamps[0], c.lamps[1], c.lamps[2]);
    evaluate_win(m);
    EXPECT_EQ(told.lines, Lines{c.told});
  }

  told = ToldEvents();
  // Pick 9 must be announced as a streak prize on rung 9 worth 10.00.
  m.state.streak_pick = 9;
  streak_reel3(m);
  EXPECT_EQ(told.lines, Lines{"streak prize, rung 9, 10.00"});
}

TEST_F(GameEventsTest, TheRepeatChanceIsToldWhenOfferedAndWhenDecided) {
  struct Case {
    const char* win_kind;
    int16_t repeat_taken;
    Lines told;
  };
  const std::vector<Case> cases{
      {"jackpot", -1, {"jackpot repeat offered", "jackpot repeat taken"}},
      {"jackpot", 0, {"jackpot repeat offered", "jackpot repeat declined"}},
      {"winstreak", -1, {"streak repeat offered", "streak repeat taken"}},
      {"winstreak", 0, {"streak repeat offered", "streak repeat declined"}},
      {"", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.win_kind) + " " + std::to_string(c.repeat_taken));
    told = ToldEvents();
    m.state.win_kind = QLatin1String(c.win_kind);
    m.state.repeat_taken = c.repeat_taken;
    // The last step of the payout hands over to the repeat chance.
    m.state.payout_step = 91;
    m.timers.enable(TimerId::newbonuswin);
    newbonuswin_Timer(m);
    settle_repeat(m);
    EXPECT_EQ(told.lines, c.told);
    // Turned off so timers started by this case cannot fire in the next one.
    for (TimerId t :
         {TimerId::start_repeatchance, TimerId::newbonuswin, TimerId::start_winstreak}) {
      m.timers.disable(t);
    }
  }
}

TEST_F(GameEventsTest, TransferStepsAreNumberedAndMoveTheBank) {
  struct Case {
    float bank;
    std::vector<float> steps;
  };
  // Each of the four steps takes up to 0.25: a bank of 0.6 gives 0.25, 0.25, then the remaining
  // 0.1, then 0.0.
  const std::vector<Case> cases{
      {1.0F, {0.25F, 0.25F, 0.25F, 0.25F}},
      // The last steps take only what is left.
      {0.6F, {0.25F, 0.25F, 0.1F, 0.0F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bank);
    told = ToldEvents();
    m.state.bank = c.bank;
    transfer_to_credits(m);
    run_until_off(TimerId::banktocredits);
    EXPECT_EQ(told.lines,
              (Lines{"transfer step 1", "transfer step 2", "transfer step 3", "transfer step 4"}));
    ASSERT_EQ(told.transfers.size(), c.steps.size());
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      EXPECT_NEAR(told.transfers[i], c.steps[i], 1e-4) << i;
    }
    // The transfers together must equal what left the bank.
    EXPECT_NEAR(sum(told.transfers), c.bank - m.state.bank, 1e-4);
  }
}

}  // namespace
}  // namespace zorvane
