#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "sim/play/kept_moments.h"
#include "sim/play/play_session.h"
#include "sim/play/work_units.h"

namespace zorvane::sim {

inline constexpr std::array<Moment, kFigureMoments> kFigureMomentList{
    Moment::biggest_payout, Moment::longest_streak, Moment::longest_repeat_chain,
    Moment::longest_wait};
inline constexpr std::array<Moment, kMoments> kEveryMoment{
    Moment::biggest_payout, Moment::longest_streak, Moment::longest_repeat_chain,
    Moment::longest_wait, Moment::broken_rule};
inline constexpr std::array<Moment, 1> kBrokenRuleOnly{Moment::broken_rule};

// The run whose moments are kept, as its recordings name it.
struct KeepRun {
  QString dir;
  QString strategy;
  uint64_t seed = 0;
  const std::vector<UnitPlan>& units;
  const PlaySetup& setup;
};

// Writes a recording folder in `run.dir` for each of `moments` that the
// run kept (biggest-payout, longest-streak, ...), each replayed once
// written, and `moments.txt`, a line per moment with its figure and where
// it happened. A recording left from an earlier run for a moment this run
// did not keep is taken away. The reason when something failed.
std::optional<QString> keep_moments(const KeepRun& run, const KeptMoments& kept,
                                    std::span<const Moment> moments);

}  // namespace zorvane::sim
