#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "sim/play/moments/kept_moments.h"
#include "sim/play/play_session.h"
#include "sim/play/work_units.h"
#include "trace/recording_folder.h"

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
  // With more than one, the moments are played, recorded and replayed side
  // by side.
  int jobs = 1;
};

// The list of the moments a --keep folder holds.
inline constexpr std::string_view kMomentsList = "moments.txt";

// Makes `dir` for a run's moments, if missing, before the first game, and
// holds room for them on its disc until they are written; the reason when
// it cannot take them. A folder that holds the moments of an earlier run
// (moments.txt, or a moment's folder) is refused, unless `replace` says to
// remove them first: moments.txt and the recordings' files, each moment's
// folder once empty, and never a file of anyone else's (a moment's folder
// that holds one is refused).
std::variant<trace::DiscRoom, QString> prepare_keep_folder(const QString& dir, bool replace);

// Writes a recording folder in `run.dir` for each of `moments` that the
// run kept (biggest-payout, longest-streak, ...), each replayed once
// written, and `moments.txt`, a line per moment with its figure and where
// it happened. Each recording is written and replayed in a hidden folder
// of its own, which takes the moment's name only when it is whole (and is
// removed when it is not), and moments.txt is rewritten after each: it
// lists the moments the folder holds, no more. A moment's folder already
// there is left as it is and told. The reason when something failed.
std::optional<QString> keep_moments(const KeepRun& run, const KeptMoments& kept,
                                    std::span<const Moment> moments);

}  // namespace zorvane::sim
