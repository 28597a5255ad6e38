#pragma once

#include <cstdint>
#include <vector>

namespace zorvane::sim {

// The games of a run are cut into work units of a fixed size, each played on
// a machine of its own seeded with seed + unit. Neither the cut nor the seeds
// depend on how many threads or processes share the work, so a seed gives
// the same report however the run is spread.
inline constexpr int64_t kGamesPerUnit = 100'000;
// The payout of consecutive games hangs together through the pots, so the
// confidence interval comes from the means of long batches of games.
inline constexpr int64_t kBatchesPerUnit = 20;
// Points of the charts along one machine's games.
inline constexpr int64_t kPathPoints = 200;

struct UnitPlan {
  int64_t index = 0;
  uint64_t seed = 0;
  // Paid games to play.
  int64_t games = 0;
  // Games per batch of the confidence interval.
  int64_t batch_games = 1;
  // Games between two points of the charts.
  int64_t path_stride = 1;
};

// Units of `games_per_unit`; the program always uses kGamesPerUnit, tests
// cut smaller ones.
std::vector<UnitPlan> plan_units(int64_t games, uint64_t seed,
                                 int64_t games_per_unit = kGamesPerUnit);

}  // namespace zorvane::sim
