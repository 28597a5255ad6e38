#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "core/machine.h"
#include "machine/player_input.h"
#include "sim/play/play_listener.h"
#include "sim/play/play_session.h"
#include "trace/input_text.h"
#include "trace/state_dump.h"

namespace zorvane::sim {
namespace {

// Everything the machine shows or keeps, to see whether an input did
// anything at all.
std::string whole_machine(const Machine& m) {
  return trace::state_vars_json(m) + trace::timers_json(m) + trace::controls_json(m) +
         trace::menu_json(m);
}

struct BotCase {
  const char* strategy;
  uint64_t seed;
  int64_t games;
};

void PrintTo(const BotCase& c, std::ostream* os) {
  *os << c.strategy << " seed " << c.seed << ", " << c.games << " games";
}

// Every input a bot gives is one the machine takes at that moment, as the
// window would (an enabled button, its key, a menu command), and it changes
// something: no dead clicks on dark buttons, no presses going round in
// circles. Long enough runs to meet holds, nudges, streaks, payouts and
// transfers, and to reach the moments where the machine once stalled (a
// nudge phase after a payout's float dust, a second press of start after a
// nudge selection): a stalled machine throws.
class BotInputTest : public ::testing::TestWithParam<BotCase> {};

// Checks each input as the machine meets it and counts the inputs by name.
class InputCheck final : public PlayListener {
 public:
  void before_input(const Machine& m, const PlayerInput& input) override {
    EXPECT_TRUE(accepts(m, input))
        << trace::input_text(input).toStdString() << " at " << m.timers.now() << " ms";
    before_ = whole_machine(m);
  }
  bool after_input(const Machine& m, const PlayerInput& input, int64_t /*questions*/) override {
    EXPECT_NE(whole_machine(m), before_)
        << trace::input_text(input).toStdString() << " at " << m.timers.now() << " ms";
    ++inputs[trace::input_text(input).toStdString()];
    return true;
  }

  std::map<std::string, int> inputs;

 private:
  std::string before_;
};

TEST_P(BotInputTest, EveryInputIsTakenAndDoesSomething) {
  const BotCase c = GetParam();
  PlaySetup setup;
  setup.strategy = c.strategy;
  InputCheck check;
  PlayListener* const listeners[] = {&check};
  const UnitPlan plan = plan_units(c.games, c.seed).front();
  const PlayTally tally = play_unit(plan, setup, nullptr, listeners);
  std::map<std::string, int>& inputs = check.inputs;
  EXPECT_EQ(tally.games, c.games);
  EXPECT_EQ(tally.messages, 0);
  EXPECT_EQ(tally.questions, 0);
  EXPECT_EQ(tally.bad_holds, 0);
  EXPECT_GT(tally.paid_pence, 0);
  EXPECT_GT(tally.transfers, 0);

  if (std::string(c.strategy) == "plain") {
    EXPECT_GT(inputs["click start"], 0);
    EXPECT_GT(inputs["click hold1"], 0);
    EXPECT_EQ(inputs["click hold2"] + inputs["click hold3"], 0);
    EXPECT_GT(inputs["click stopper"], 0);
    EXPECT_EQ(tally.holds_taken, 0);
  } else {
    EXPECT_GT(inputs["key 32"], 0);
    EXPECT_GT(inputs["key 49"] + inputs["key 50"] + inputs["key 51"], 0);
    EXPECT_GT(tally.holds_taken, 0);
    EXPECT_GT(tally.let_em_spin, 0);
    EXPECT_EQ(tally.like_it_wins, tally.like_it_spins);
  }
}

INSTANTIATE_TEST_SUITE_P(Strategies, BotInputTest,
                         ::testing::Values(BotCase{"plain", 1, 3000}, BotCase{"advice", 1, 3000}),
                         [](const ::testing::TestParamInfo<BotCase>& param) {
                           return std::string(param.param.strategy);
                         });

}  // namespace
}  // namespace zorvane::sim
