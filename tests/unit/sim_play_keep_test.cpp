#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <string>

#include "../support/file_contents.h"
#include "core/machine.h"
#include "sim/play/invariant_check.h"
#include "sim/play/keep_folder.h"
#include "sim/play/kept_moments.h"
#include "sim/play/play_session.h"
#include "sim/play/player_input.h"
#include "sim/replay.h"

namespace zorvane::sim {
namespace {

KeptMoment candidate(int64_t unit, int64_t game, int64_t figure) {
  KeptMoment k;
  k.unit = unit;
  k.game = game;
  k.figure = figure;
  return k;
}

// Machines finish in any order on threads; the moment kept is the same.
TEST(KeptMoments, TheBestDoesNotDependOnTheOrderTheMachinesOfferIt) {
  const std::array<KeptMoment, 4> offers{candidate(3, 10, 500), candidate(1, 70, 500),
                                         candidate(1, 20, 500), candidate(0, 5, 400)};
  std::array<std::size_t, 4> order{0, 1, 2, 3};
  do {
    KeptMoments kept;
    for (const std::size_t i : order) kept.offer(Moment::biggest_payout, offers[i]);
    const std::optional<KeptMoment>& best = kept.best(Moment::biggest_payout);
    ASSERT_TRUE(best.has_value());
    // The biggest figure; of equals, the lowest machine, then its earliest game.
    EXPECT_EQ(best->unit, 1);
    EXPECT_EQ(best->game, 20);
    EXPECT_FALSE(kept.best(Moment::longest_wait).has_value());
  } while (std::next_permutation(order.begin(), order.end()));
}

// A rule broken in play is kept from the start of its game to the tick it
// broke at, whatever broke it, and the recording replays to that moment.
TEST(KeptMoments, ARuleBrokenInPlayIsRecordedFromItsGameToTheBreak) {
  KeptMoments kept;
  PlaySetup setup;
  setup.check_invariants = true;
  setup.keep = &kept;
  PlayWatch watch;
  int starts = 0;
  // The third paid game starts with a reel animation one step from its end,
  // which the reel spin then counts past.
  watch.before_input = [&](const Machine& seen, const PlayerInput& input) {
    if (input != PlayerInput::click_on(Control::start) || !is_enabled(seen, Control::start)) return;
    if (seen.state.credits < 1 || ++starts != 3) return;
    const_cast<Machine&>(seen).state.anim_step = 50;
  };
  const std::vector<UnitPlan> units = plan_units(50, 7);
  EXPECT_THROW(play_unit(units.front(), setup, nullptr, watch), BrokenInvariant);
  const std::optional<KeptMoment>& broken = kept.best(Moment::broken_rule);
  ASSERT_TRUE(broken.has_value());
  EXPECT_EQ(broken->game, 3);
  EXPECT_NE(broken->rule.indexOf(QLatin1String("anim_step is 51")), -1)
      << broken->rule.toStdString();

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const KeepRun run{dir.path(), QStringLiteral("plain"), 7, units, setup};
  const std::optional<QString> failed = keep_moments(run, kept, kBrokenRuleOnly);
  ASSERT_EQ(failed, std::nullopt) << failed->toStdString();

  const QString folder = QDir(dir.path()).filePath(QStringLiteral("broken-rule"));
  const QString script = QString::fromUtf8(
      testing::file_contents(QDir(folder).filePath(QStringLiteral("recording.zvs"))));
  EXPECT_TRUE(script.contains(QStringLiteral("\n# machine 0, seed 7, game %1\n").arg(broken->game)))
      << script.toStdString();
  EXPECT_TRUE(script.contains(QLatin1String("the first broken rule")));
  const ReplayOutcome replayed = replay_recording(folder, QString());
  EXPECT_EQ(replayed.code, 0) << replayed.message.toStdString();
  const QString listed = QString::fromUtf8(
      testing::file_contents(QDir(dir.path()).filePath(QStringLiteral("moments.txt"))));
  EXPECT_TRUE(listed.contains(QLatin1String("broken-rule: ") + broken->rule))
      << listed.toStdString();
}

// A recording's wait runs every tick due by its end, as the window runs
// them before an input; so the player acts only once the ticks due at the
// present moment have all run.
class BetweenMoments : public ::testing::TestWithParam<const char*> {};

TEST_P(BetweenMoments, ThePlayerActsOnlyWithNoTickDueNow) {
  PlaySetup setup;
  setup.strategy = GetParam();
  PlayWatch watch;
  int64_t inputs = 0;
  int64_t inside_a_moment = 0;
  watch.before_input = [&](const Machine& seen, const PlayerInput&) {
    ++inputs;
    const std::optional<int64_t> next = seen.timers.next_due();
    if (next && *next <= seen.timers.now()) ++inside_a_moment;
  };
  play_unit(plan_units(3000, 5).front(), setup, nullptr, watch);
  EXPECT_GT(inputs, 3000);
  EXPECT_EQ(inside_a_moment, 0);
}

INSTANTIATE_TEST_SUITE_P(Strategies, BetweenMoments, ::testing::Values("plain", "advice"));

}  // namespace
}  // namespace zorvane::sim
