#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/machine.h"
#include "core/machine_snapshot.h"
#include "core/random_source.h"
#include "sim/play/moments/keep_folder.h"
#include "sim/play/moments/kept_moments.h"
#include "sim/play/play_listener.h"
#include "sim/play/play_session.h"
#include "sim/play/reports/play_report.h"
#include "sim/play/reports/report_forms.h"
#include "sim/play/work_units.h"

namespace zorvane::sim {
namespace {

// Somebody else listening keeps the display lit; this one also notes
// whether it ever found the display dark or empty.
class Onlooker final : public PlayListener {
 public:
  void before_input(const Machine& m, const PlayerInput& /*input*/) override {
    if (!m.display_watched || m.state.display_text.isEmpty()) saw_a_dark_display = true;
  }

  bool saw_a_dark_display = false;
};

std::string report_of(const PlayTally& tally, const char* strategy) {
  RunDescription run;
  run.strategy = QString::fromLatin1(strategy);
  run.games = tally.games;
  run.units = 1;
  run.games_per_unit = tally.games;
  run.batch_games = 500;
  return report_json(merge_tallies(run, {tally}));
}

class DarkDisplay : public ::testing::TestWithParam<const char*> {};

// No rule reads the display, so the same games played with nobody looking
// at it (only the books kept) come out as with somebody looking on.
TEST_P(DarkDisplay, PlaysTheGamesOfALitOne) {
  PlaySetup setup;
  setup.strategy = GetParam();
  const UnitPlan unit = plan_units(2000, 21).front();
  Onlooker onlooker;
  PlayListener* const listeners[] = {&onlooker};
  const PlayTally lit = play_unit(unit, setup, nullptr, listeners);
  EXPECT_FALSE(onlooker.saw_a_dark_display);
  const PlayTally dark = play_unit(unit, setup);
  EXPECT_EQ(dark.games, 2000);
  EXPECT_EQ(report_of(dark, GetParam()), report_of(lit, GetParam()));
}

// With --keep the display is dark between checkpoints and lit for the games
// before each: every checkpoint a moment is played again from is the image
// a machine lit all along takes, display and all.
TEST_P(DarkDisplay, KeepsTheCheckpointsOfALitOne) {
  PlaySetup setup;
  setup.strategy = GetParam();
  const UnitPlan unit = plan_units(2600, 8).front();
  KeptMoments lit;
  KeptMoments dark;
  Onlooker onlooker;
  PlayListener* const listeners[] = {&onlooker};
  setup.keep = &lit;
  play_unit(unit, setup, nullptr, listeners);
  setup.keep = &dark;
  play_unit(unit, setup);
  int64_t after_the_first = 0;
  for (const Moment moment : kFigureMomentList) {
    const std::optional<KeptMoment>& a = lit.best(moment);
    const std::optional<KeptMoment>& b = dark.best(moment);
    ASSERT_EQ(a.has_value(), b.has_value());
    if (!a) continue;
    EXPECT_EQ(b->game, a->game);
    EXPECT_EQ(b->figure, a->figure);
    EXPECT_EQ(b->checkpoint_games, a->checkpoint_games);
    EXPECT_EQ(snapshot_text(b->checkpoint), snapshot_text(a->checkpoint));
    if (a->checkpoint_games > 0) ++after_the_first;
  }
  // Checkpoints other than the booted machine's were compared.
  EXPECT_GT(after_the_first, 0);
}

INSTANTIATE_TEST_SUITE_P(Strategies, DarkDisplay, ::testing::Values("plain", "advice"));

TEST(DarkDisplay, MachineIsNeverCaptured) {
  Outputs outputs;
  QueuedRandom random;
  Machine m(outputs, random);
  EXPECT_NO_THROW(capture(m));
  m.display_watched = false;
  EXPECT_THROW(capture(m), std::logic_error);
}

}  // namespace
}  // namespace zorvane::sim
