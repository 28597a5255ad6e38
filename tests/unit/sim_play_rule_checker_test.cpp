/*
 * Tests RuleChecker, which is built on a loaded machine and a UnitPlan and checks the machine as
 * loaded. After that, broken_rule compares each new look at the state with the last one and names
 * any change that no single movement of money explains, or any value that is not finite or is out
 * of its range. InvariantTest loads fresh books and lets a case prepare the state before the
 * checker takes it as its baseline; RuleTest then applies one event and compares the checker's
 * message. The session tests run play_unit with check_invariants on and a listener that slips a
 * change in before the first input, and the soak plays 20,000 games with each player.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "core/machine.h"
#include "core/random_source.h"
#include "core/splash.h"
#include "machine/player_input.h"
#include "machine/save_and_exit.h"
#include "machine/start_up.h"
#include "machine/ticks.h"
#include "money/new_game.h"
#include "money/payout.h"
#include "money/repeat_chance.h"
#include "money/statistics.h"
#include "money/transfer.h"
#include "reels/game_start.h"
#include "sim/play/play_listener.h"
#include "sim/play/soak/rule_checker.h"
#include "storage/game_file.h"
#include "storage/high_score_file.h"
#include "storage/memory_storage.h"

namespace zorvane::sim {
namespace {

// Says yes to the statistics reset.
class AgreeingOutputs : public Outputs {
 public:
  // Returning true lets statistics_reset go ahead without anyone answering.
  bool ask(const QString&, const QString&) override { return true; }
};

// A machine loaded with fresh books, as a soak's machine starts; `prepare`
// sets it up before the check takes it as loaded.
class InvariantTest : public ::testing::Test {
 protected:
  // out, random and storage are declared before m, so they already exist when m is built with
  // them.
  InvariantTest() : m(out, random) { m.storage = &storage; }

  // prepare runs after both loads, so its values are what the checker sees as loaded.
  void load(void (*prepare)(MachineState&)) {
    Software_Form_Load(m);
    Form_Load(m, fresh_game_data(), empty_high_score_table());
    if (prepare) prepare(m.state);
  }

  AgreeingOutputs out;
  SeededRandom random{1};
  MemoryStorage storage;
  Machine m;
  // The unit number 3 and the seed 45 are what the error message test expects to see.
  UnitPlan plan{3, 45, 100, 5, 1};
};

struct RuleCase {
  const char* name;
  void (*prepare)(MachineState&);
  // One input or tick's worth of change, by the machine's own procedures
  // where there is one.
  void (*event)(Machine&);
  // What the check says, or nullptr when the rules hold.
  const char* broken;
};

void PrintTo(const RuleCase& c, std::ostream* os) {
  *os << c.name;
}

class RuleTest : public InvariantTest, public ::testing::WithParamInterface<RuleCase> {};

// The checker is built after prepare, so the prepared state is its baseline. The event comes after
// it, so the look sees that one change alone.
TEST_P(RuleTest, ChecksOneLookAtTheMachine) {
  const RuleCase& c = GetParam();
  load(c.prepare);
  RuleChecker check(plan, m);
  c.event(m);
  const std::optional<std::string> broken = check.broken_rule(m.state);
  if (c.broken == nullptr) {
    EXPECT_EQ(broken, std::nullopt);
  } else {
    ASSERT_TRUE(broken.has_value());
    EXPECT_EQ(*broken, c.broken);
  }
}

// In the Values cases, range messages give the allowed bounds, and hiscore_value is numbered from
// 1 in them, so index 3 is reported as [4]. A reel position of 0 left by the file is accepted as
// loaded, but a move to -1 is not; reel_speed may change from its loaded value.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The movements of money the machine makes, each alone.
INSTANTIATE_TEST_SUITE_P(
    Movements, RuleTest,
    ::testing::Values(
        RuleCase{"a stake into the hopper", [](MachineState& s) { s.hopper = 100; }, start_game,
                 nullptr},
        RuleCase{"a stake into the cashbox of a full hopper", nullptr, start_game, nullptr},
        RuleCase{"a 10p payout step from drift",
                 [](MachineState& s) {
                   // With drift at 5, the 10p step is paid from drift.
                   s.drift = 5;
                   s.win_amount = 1;
                 },
                 transfer_tick, nullptr},
        RuleCase{"a 10p payout step from the streak pot",
                 [](MachineState& s) {
                   // Drift is below 10p, so the step is paid from the streak pot instead.
                   s.drift = 0.05F;
                   s.streak_pot = 2;
                   s.win_amount = 1;
                 },
                 transfer_tick, nullptr},
        RuleCase{"a 10p payout step with both pots spent",
                 [](MachineState& s) {
                   // Both pots and the hopper below zero are still accepted for a payout step.
                   s.drift = -3;
                   s.streak_pot = -0.06F;
                   s.hopper = -20;
                 },
                 transfer_tick, nullptr},
        RuleCase{"a transfer step", [](MachineState& s) { s.bank = 3; }, banktocredits_Timer,
                 nullptr},
        RuleCase{"a last transfer step from a bank a few millionths short",
                 [](MachineState& s) { s.bank = 0.2499993F; }, banktocredits_Timer, nullptr},
        RuleCase{"a jackpot repeat taking a quarter from no credits",
                 [](MachineState& s) {
                   // A repeat from no credits takes its quarter, yet credits must stay at 0.
                   s.credits = 0;
                   s.win_kind = QStringLiteral("jackpot");
                   s.repeat_taken = -1;
                 },
                 settle_repeat, nullptr},
        RuleCase{"a new game",
                 [](MachineState& s) {
                   // Three quarters of a credit and a bank of 7 left when the new game starts.
                   s.credits = 0.75F;
                   s.bank = 7;
                 },
                 new_game, nullptr},
        RuleCase{"leaving with a high score", [](MachineState& s) { s.bank = 30; }, save_and_exit,
                 nullptr},
        RuleCase{"a statistics reset",
                 [](MachineState& s) {
                   // Non-zero figures, so the reset's changes to money_in and drift are movements
                   // the checker must accept.
                   s.money_in = 400;
                   s.drift = -12;
                 },
                 statistics_reset, nullptr},
        RuleCase{"a game on half a credit", [](MachineState& s) { s.credits = 0.5F; }, start_game,
                 nullptr},
        RuleCase{"a bank taken a few millionths below zero", [](MachineState& s) { s.bank = 0; },
                 [](Machine& m) { m.state.bank = -7.2e-7F; }, "bank -7.20000003e-07 below zero"},
        RuleCase{"credits taken below zero", [](MachineState& s) { s.credits = 0; },
                 [](Machine& m) { m.state.credits = -0.5F; },
                 "books: a jackpot repeat took credits from 0 to -0.5, not to 0"},
        RuleCase{"two stakes at once", nullptr,
                 [](Machine& m) {
                   // Each start_game stakes one credit, and the check allows one stake per look,
                   // so from 20 credits it expects 19 and names the drop to 18.
                   start_game(m);
                   start_game(m);
                 },
                 "books: a stake took credits from 20 to 18, not to 19"},
        RuleCase{"a stake that misses the hopper", [](MachineState& s) { s.hopper = 100; },
                 [](Machine& m) {
                   start_game(m);
                   // Taking the quarter back out of the hopper leaves it at 100, where the stake
                   // should have taken it to 100.25.
                   m.state.hopper -= 0.25F;
                 },
                 "books: a stake took hopper from 100 to 100, not to 100.25"},
        RuleCase{"a stake short of the streak pot's share", nullptr,
                 [](Machine& m) {
                   start_game(m);
                   // A stake also puts about 4p into the streak pot; taking it back leaves the pot
                   // at 0.
                   m.state.streak_pot -= 0.04F;
                 },
                 "books: a stake took streak_pot from 0 to 0, not to 0.0399999991"},
        RuleCase{"a payout step charged to the streak pot while drift pays",
                 [](MachineState& s) {
                   s.drift = 5;
                   s.streak_pot = 2;
                 },
                 [](Machine& m) {
                   transfer_tick(m);
                   // Moving the step's 10p from drift onto the pot is refused, because with drift
                   // at 5 the rule expects drift to pay, from 5 to 4.9.
                   m.state.drift += 0.10F;
                   m.state.streak_pot -= 0.10F;
                 },
                 "books: a 10p payout step took drift from 5 to 5, not to 4.9"},
        RuleCase{"a payout step that misses the bank", [](MachineState& s) { s.drift = 5; },
                 [](Machine& m) {
                   transfer_tick(m);
                   // Each payout step must add 10p to the bank.
                   m.state.bank -= 0.10F;
                 },
                 "books: a 10p payout step took bank from 0 to 0, not to 0.100000001"},
        RuleCase{"a transfer step that gives no credit", [](MachineState& s) { s.bank = 3; },
                 [](Machine& m) {
                   banktocredits_Timer(m);
                   // A transfer step takes 0.25 from the bank into credits. With a credit removed
                   // as well, no movement fits the whole change, so the bank is expected to stay
                   // at 3.
                   m.state.credits -= 1;
                 },
                 "books: no movement of money took bank from 3 to 2.75, not to 3"},
        RuleCase{"a pot filled by nothing", nullptr, [](Machine& m) { m.state.drift += 1; },
                 "books: no movement of money took drift from 0 to 1, not to 0"},
        RuleCase{"credits taken without a stake", nullptr, [](Machine& m) { m.state.credits -= 1; },
                 "books: a jackpot repeat took credits from 20 to 19, not to 19.75"}));

// Numbers and counters, whatever the event.
INSTANTIATE_TEST_SUITE_P(
    Values, RuleTest,
    ::testing::Values(RuleCase{"a NaN in a pot", nullptr, [](Machine& m) { m.state.drift = kNaN; },
                               "drift is nan"},
                      RuleCase{"an infinite high score", nullptr,
                               [](Machine& m) { m.state.hiscore_value[3] = kInfinity; },
                               "hiscore_value[4] is inf"},
                      RuleCase{"a payout past its last step", nullptr,
                               [](Machine& m) { m.state.payout_step = 92; },
                               "payout_step is 92, outside 0 to 91"},
                      RuleCase{"a transfer step counter below zero", nullptr,
                               [](Machine& m) { m.state.transfer_step = -1; },
                               "transfer_step is -1, outside 0 to 4"},
                      RuleCase{"a hold flag of 1", nullptr, [](Machine& m) { m.state.held2 = 1; },
                               "held2 is 1, outside -1 to 0"},
                      RuleCase{"a reel beyond the strip", nullptr,
                               [](Machine& m) { m.state.reel_pos3 = 17; },
                               "reel_pos3 is 17, outside 1 to 16"},
                      RuleCase{"a reel speed from the file that play changes",
                               [](MachineState& s) { s.reel_speed = 7; },
                               [](Machine& m) { m.state.reel_speed = 2; }, nullptr},
                      RuleCase{"a reel never drawn, as a file of zeros leaves it",
                               [](MachineState& s) { s.reel_pos1 = 0; }, [](Machine&) {}, nullptr},
                      RuleCase{"a reel moved out of the strip from a position the file gave",
                               [](MachineState& s) { s.reel_pos1 = 0; },
                               [](Machine& m) { m.state.reel_pos1 = -1; },
                               "reel_pos1 is -1, outside 1 to 16"}));

// Jackpot repeats take quarters of a credit; neither a repeat from less
// than a quarter nor a game on the part credit they leave goes below zero.
TEST_F(InvariantTest, RepeatsAndGamesOnPartCreditsKeepCreditsAtZeroOrMore) {
  // 0.1 credits is less than the quarter a repeat takes.
  load([](MachineState& s) {
    s.credits = 0.1F;
    s.bank = 2;
    s.win_kind = QStringLiteral("jackpot");
    s.repeat_taken = -1;
  });
  RuleChecker check(plan, m);
  // The first repeat takes credits from 0.1 to 0, and the second finds none to take. The checker
  // must accept both, and credits end at exactly 0.
  for (int repeat = 0; repeat < 2; ++repeat) {
    settle_repeat(m);
    EXPECT_EQ(check.broken_rule(m.state), std::nullopt);
  }
  EXPECT_FLOAT_EQ(m.state.credits, 0);

  m.state.credits = 0.75F;
  // A new checker takes 0.75 credits as its baseline, so the game that follows is the only change
  // it sees. That game leaves 0 credits rather than -0.25.
  RuleChecker on_part_credit(plan, m);
  start_game(m);
  EXPECT_EQ(on_part_credit.broken_rule(m.state), std::nullopt);
  EXPECT_FLOAT_EQ(m.state.credits, 0);
}

TEST_F(InvariantTest, TheErrorNamesTheUnitItsSeedTheTimeTheEventAndTheRule) {
  load(nullptr);
  RuleChecker check(plan, m);
  m.timers.disable(TimerId::init_timer);
  // The clock at 1234 ms is what the message reports as the time of the broken rule.
  advance_to(m, 1234);
  m.state.payout_step = 92;
  try {
    // The listener hook throws BrokenInvariant rather than returning a message. Its text gives the
    // plan's unit and seed, the time, the tick's timer and the rule.
    check.after_tick(m, TimerId::newbonuswin);
    FAIL() << "no error";
  } catch (const BrokenInvariant& e) {
    EXPECT_STREQ(e.what(),
                 "unit 3 (seed 45) broke a rule at 1234 ms, after a tick of newbonuswin: "
                 "payout_step is 92, outside 0 to 91");
  }
}

TEST_F(InvariantTest, AMachineLoadedBrokenIsRefusedAtOnce) {
  load([](MachineState& s) { s.money_out = kNaN; });
  EXPECT_THROW(
      {
        try {
          // The constructor checks the loaded state at once and throws with "as loaded" at 0 ms.
          // The inner catch checks that text and rethrows, so that EXPECT_THROW still sees the
          // exception's type.
          RuleChecker check(plan, m);
        } catch (const BrokenInvariant& e) {
          EXPECT_NE(std::string(e.what()).find("0 ms, as loaded: money_out is nan"),
                    std::string::npos)
              << e.what();
          throw;
        }
      },
      BrokenInvariant);
}

// The session looks after every input and every tick: a value slipped in
// before the first press of start shows at the look that follows.
struct SessionCase {
  const char* name;
  void (*slip)(MachineState&);
  // Text that must appear in the message, naming the look after which the break was seen.
  const char* event;
  const char* broken;
};

void PrintTo(const SessionCase& c, std::ostream* os) {
  *os << c.name;
}

class SessionTest : public ::testing::TestWithParam<SessionCase> {};

// Slips a change into the machine before the first input.
class FirstInputSlip final : public PlayListener {
 public:
  explicit FirstInputSlip(void (*slip)(MachineState&)) : slip_(slip) {}

  // The slip happens only once, before the first input, so the look that follows that input is the
  // first to see the change.
  void before_input(const Machine& seen, const PlayerInput& /*input*/) override {
    if (slipped_) return;
    slipped_ = true;
    // The hook is given a const machine, so the cast is what lets the slip change its state.
    slip_(const_cast<Machine&>(seen).state);
  }

 private:
  void (*slip_)(MachineState&);
  bool slipped_ = false;
};

TEST_P(SessionTest, StopsAtTheFirstLookThatBreaksARule) {
  const SessionCase& c = GetParam();
  PlaySetup setup;
  setup.check_invariants = true;
  FirstInputSlip slip(c.slip);
  PlayListener* const listeners[] = {&slip};
  // The first unit of a 50-game plan with seed 7 is unit 0 with seed 7, which is the prefix the
  // message must start with.
  const UnitPlan plan = plan_units(50, 7).front();
  try {
    play_unit(plan, setup, nullptr, listeners);
    FAIL() << "no error";
  } catch (const BrokenInvariant& e) {
    const std::string what = e.what();
    // rfind from position 0 matches only at the start of the message.
    EXPECT_EQ(what.rfind("unit 0 (seed 7) broke a rule at ", 0), 0U) << what;
    EXPECT_NE(what.find(c.event), std::string::npos) << what;
    EXPECT_NE(what.find(c.broken), std::string::npos) << what;
  }
}

// The stake itself adds 0.16 to drift. With the extra 1 slipped in, drift goes from 0 to 1.16,
// which no stake explains.
INSTANTIATE_TEST_SUITE_P(
    Looks, SessionTest,
    ::testing::Values(
        SessionCase{"after an input", [](MachineState& s) { s.drift += 1; },
                    "after click start: ", "books: a stake took drift from 0 to 1.15999997"},
        // The reel spin counts on from a step it never reaches.
        SessionCase{"after a tick", [](MachineState& s) { s.anim_step = 50; },
                    "after a tick of reelspin1: ", "anim_step is 51, outside 0 to 50"}));

// A default PlaySetup does not check invariants, so the same slip passes without an error.
TEST(InvariantSession, LooksAtNothingWithoutTheOption) {
  FirstInputSlip slip([](MachineState& s) { s.drift += 1; });
  PlayListener* const listeners[] = {&slip};
  EXPECT_NO_THROW(play_unit(plan_units(50, 7).front(), PlaySetup{}, nullptr, listeners));
}

// Real play keeps every rule, with either player, over enough games to
// meet holds, nudges, streaks, payouts from both pots, transfers and new
// games: the soak of `play --check-invariants`, one machine of 20,000 games.
class SoakTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SoakTest, RealPlayKeepsEveryRule) {
  // 20,000 games with seed 11, enough for every kind of movement to come up in real play.
  constexpr int64_t kGames = 20'000;
  PlaySetup setup;
  setup.strategy = GetParam();
  setup.check_invariants = true;
  const UnitPlan plan = plan_units(kGames, 11).front();
  PlayTally tally;
  // The tally is assigned inside the macro, so it keeps the tally of a run that threw nothing.
  EXPECT_NO_THROW(tally = play_unit(plan, setup));
  // All 20,000 games played shows that the run was not cut short.
  EXPECT_EQ(tally.games, kGames);
  EXPECT_GT(tally.paid_pence, 0);
  EXPECT_GT(tally.transfers, 0);
}

INSTANTIATE_TEST_SUITE_P(Strategies, SoakTest, ::testing::Values("plain", "advice"));

}  // namespace
}  // namespace zorvane::sim
