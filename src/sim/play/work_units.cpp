#include "sim/play/work_units.h"

#include <algorithm>

namespace zorvane::sim {

std::vector<UnitPlan> plan_units(int64_t games, uint64_t seed, int64_t games_per_unit) {
  std::vector<UnitPlan> units;
  if (games <= 0 || games_per_unit <= 0) return units;
  // A short run is one machine; batches and chart points scale with it.
  const int64_t longest = std::min(games, games_per_unit);
  const int64_t batch_games = std::max<int64_t>(1, longest / kBatchesPerUnit);
  const int64_t stride = std::max<int64_t>(1, (longest + kPathPoints - 1) / kPathPoints);
  for (int64_t first = 0, index = 0; first < games; first += games_per_unit, ++index) {
    units.push_back({index, seed + static_cast<uint64_t>(index),
                     std::min(games_per_unit, games - first), batch_games, stride});
  }
  return units;
}

}  // namespace zorvane::sim
