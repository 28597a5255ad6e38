#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>
#include <stdexcept>
#include <vector>

#include "../support/folder_files.h"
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

// With --keep the display is dark between checkpoints, lit for the games
// before each, and a checkpoint waits until the display has caught up: the
// moments kept are those of a machine lit all along, recorded alike. The
// advice player's bank passes £1,000 within these games, whose comma the
// display cannot draw.
TEST_P(DarkDisplay, KeepsTheMomentsOfALitOne) {
  PlaySetup setup;
  setup.strategy = GetParam();
  const std::vector<UnitPlan> units = plan_units(3000, 8);
  KeptMoments kept[2];
  Onlooker onlooker;
  PlayListener* const listeners[] = {&onlooker};
  setup.keep = &kept[0];
  play_unit(units.front(), setup, nullptr, listeners);
  setup.keep = &kept[1];
  play_unit(units.front(), setup);
  std::vector<std::pair<QString, QByteArray>> folders[2];
  for (const int k : {0, 1}) {
    for (const Moment moment : kFigureMomentList) {
      const std::optional<KeptMoment>& lit = kept[0].best(moment);
      const std::optional<KeptMoment>& dark = kept[k].best(moment);
      ASSERT_EQ(dark.has_value(), lit.has_value());
      if (!lit) continue;
      EXPECT_EQ(dark->game, lit->game);
      EXPECT_EQ(dark->figure, lit->figure);
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const KeepRun run{dir.path(), QString::fromLatin1(GetParam()), 8, units, setup};
    ASSERT_EQ(keep_moments(run, kept[k], kFigureMomentList), std::nullopt);
    folders[k] = testing::files_in(dir.path());
  }
  EXPECT_EQ(folders[1], folders[0]);
  EXPECT_GT(folders[0].size(), 4U);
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
