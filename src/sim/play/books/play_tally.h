#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/enum_table.h"
#include "core/game_events.h"
#include "money/pay_table.h"

namespace zorvane::sim {

// Nudge awards by kind, in the order of `nudge_mode`: plain, random, skill.
struct NudgeTally {
  int64_t awards = 0;
  int64_t nudges = 0;
  // Nudge phases that ended in a prize or a streak.
  int64_t wins = 0;
};

// Streaks by kind: red, blue, mixed.
struct StreakTally {
  int64_t streaks = 0;
  int64_t spins = 0;
  // The ladder prizes of the finished streaks, as the repeat chance adds
  // them up (before the pence bonus).
  int64_t total_pence = 0;
};

struct RepeatTally {
  int64_t yes = 0;
  int64_t no = 0;
};

// The books of a machine at one point of its run.
struct PathPoint {
  int64_t games = 0;
  int64_t staked_pence = 0;
  int64_t paid_pence = 0;
  double drift = 0;
  double streak_pot = 0;
  double actual_percent = 0;
};

// A paid spin without or with held reels, a line nudged into place, the
// I LIKE IT spin of either award, and a jackpot paid again on its repeat.
enum class LineWay : uint8_t { normal, held, nudge, dont_hold_any, let_em_spin, jackpot_repeat };
// The ways a winning line comes about, row by row in the order of `LineWay`:
// the key the JSON gives it and the name the text and the page show.
struct LineWayName {
  LineWay way;
  const char* key;
  const char* label;
};
inline constexpr std::array<LineWayName, 6> kLineWays{{
    {LineWay::normal, "normal_spin", "normal spin"},
    {LineWay::held, "held_reels", "held reels"},
    {LineWay::nudge, "nudge", "nudge"},
    {LineWay::dont_hold_any, "dont_hold_any", "DONT HOLD ANY"},
    {LineWay::let_em_spin, "let_em_spin", "LET 'EM SPIN"},
    {LineWay::jackpot_repeat, "jackpot_repeat", "jackpot repeat"},
}};
static_assert(rows_follow_enum(kLineWays, &LineWayName::way,
                               static_cast<std::size_t>(LineWay::jackpot_repeat) + 1));

// What the lines of one way paid, split by `PrizeSource`: the line's own
// prize, and the prizes of the streak the line lit.
struct WayTally {
  std::array<int64_t, 2> paid_pence{};
  // The share of each full batch's stake, in percent, batch by batch as
  // `PlayTally::batch_percents`.
  std::array<std::vector<double>, 2> batch_percents;
};

inline constexpr std::size_t kRungs = kLadderPence.size();
inline constexpr std::array<const char*, 3> kNudgeKinds{"plain", "random", "skill"};
inline constexpr std::array<const char*, 3> kStreakKinds{"red", "blue", "mixed"};

// Everything counted while one machine plays its games. Money is counted in
// whole pence, exactly, whatever the machine's own float books do.
struct PlayTally {
  int64_t games = 0;
  // Games during which anything was paid into the bank.
  int64_t hits = 0;
  int64_t staked_pence = 0;
  int64_t paid_pence = 0;
  // Virtual milliseconds from the first game to the end of the last.
  int64_t play_ms = 0;

  // Ladder prizes by rung (1 to 11 is entry 0 to 10): from the line (spins,
  // nudges and I LIKE IT spins) and from streak spins.
  std::array<int64_t, kRungs> line_wins{};
  std::array<int64_t, kRungs> streak_prizes{};

  // Games for which holds were offered, and in which the player held.
  int64_t holds_offered = 0;
  int64_t holds_taken = 0;
  int64_t dont_hold_any = 0;
  int64_t let_em_spin = 0;
  int64_t like_it_spins = 0;
  int64_t like_it_wins = 0;
  int64_t bad_holds = 0;

  // The money paid, by the way its line came about; the pence add up to
  // `paid_pence` exactly.
  std::array<WayTally, kLineWays.size()> ways{};

  std::array<NudgeTally, 3> nudges{};
  std::array<StreakTally, 3> streaks{};
  RepeatTally jackpot_repeats;
  RepeatTally streak_repeats;

  int64_t transfers = 0;
  int64_t new_games = 0;
  // Message boxes and questions the machine put up (a player reads one and
  // goes on); a run of these bots raises none.
  int64_t messages = 0;
  int64_t questions = 0;

  // The payout percentage of each full batch of games, in order.
  std::vector<double> batch_percents;
  std::vector<PathPoint> path;
};

}  // namespace zorvane::sim
