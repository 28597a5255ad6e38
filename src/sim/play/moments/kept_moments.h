#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "core/enum_table.h"
#include "core/machine_snapshot.h"
#include "machine/player_input.h"

namespace zorvane::sim {

// The moments of a run worth watching again. A game's figure for each of
// the first four is known once the next paid game starts.
enum class Moment : uint8_t {
  biggest_payout,
  longest_streak,
  longest_repeat_chain,
  longest_wait,
  broken_rule
};

struct MomentKind {
  Moment moment;
  // The folder of its recording inside the --keep folder.
  std::string_view folder;
  // What it is, and what its figure counts.
  std::string_view title;
  std::string_view figure_unit;
};

inline constexpr std::array<MomentKind, 5> kMomentKinds{{
    {Moment::biggest_payout, "biggest-payout", "the biggest single payout", "pence paid"},
    {Moment::longest_streak, "longest-streak", "the longest streak", "streak spins"},
    {Moment::longest_repeat_chain, "longest-repeat-chain", "the longest chain of repeat chances",
     "repeat chances in a row"},
    {Moment::longest_wait, "longest-wait", "the longest wait between two paid games",
     "ms from this game's start to the next"},
    {Moment::broken_rule, "broken-rule", "the first broken rule", "rule broken"},
}};
inline constexpr std::size_t kMoments = kMomentKinds.size();
static_assert(rows_follow_enum(kMomentKinds, &MomentKind::moment,
                               static_cast<std::size_t>(Moment::broken_rule) + 1));
// The moments a game's figures decide; the broken rule comes last.
inline constexpr std::size_t kFigureMoments = kMoments - 1;

constexpr const MomentKind& moment_kind(Moment m) {
  return kMomentKinds[static_cast<std::size_t>(m)];
}

// An input of a recorded game, at its virtual millisecond, with the
// questions it raised (each answered No).
struct LoggedInput {
  int64_t ms = 0;
  PlayerInput input;
  int64_t questions = 0;
};

// A paid game that holds a moment, and where the moment confirmer starts
// to play it again: an image of its machine taken between two ticks before
// the game began.
// A broken rule comes whole instead: the machine as the game began, the
// player's inputs and the machine where the rule broke.
struct KeptMoment {
  int64_t unit = 0;
  uint64_t seed = 0;
  // The game's number on its machine, from 1; 0 when a rule broke before
  // the first paid game.
  int64_t game = 0;
  int64_t figure = 0;
  // The check's words, for a broken rule.
  QString rule;
  MachineImage checkpoint;
  // Paid games the machine had started when the checkpoint was taken.
  int64_t checkpoint_games = 0;
  std::vector<LoggedInput> inputs;
  std::optional<MachineImage> end;
};

// Whether `a` is kept before `b`: the bigger figure, and of equal figures
// the one from the lower machine and, on one machine, the earlier game.
// The order is total, so the moments kept do not depend on the order in
// which the machines finish.
bool comes_first(const KeptMoment& a, const KeptMoment& b);

// The best of each moment over every machine of a run; the machines offer
// theirs from their threads as they finish.
class KeptMoments {
 public:
  void offer(Moment moment, const KeptMoment& candidate);
  const std::optional<KeptMoment>& best(Moment moment) const {
    return best_[static_cast<std::size_t>(moment)];
  }

 private:
  std::mutex mutex_;
  std::array<std::optional<KeptMoment>, kMoments> best_;
};

}  // namespace zorvane::sim
