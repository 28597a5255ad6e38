#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "sim/play/books/batch_means.h"
#include "sim/play/books/play_tally.h"

namespace zorvane::sim {

struct PlayReport;

// One part of the money paid: the pence, their share of the stake in
// percent, and the 95 % interval of that share from the payout's own
// batches (none for fewer than two).
struct PayoutShare {
  int64_t paid_pence = 0;
  double percent = 0;
  std::optional<MeanInterval> interval;
};

// What the lines of one way paid themselves, what the streaks they lit
// paid, and both together.
struct WayPayout {
  PayoutShare line;
  PayoutShare streak;
  PayoutShare total;
};

struct PayoutByWay {
  std::array<WayPayout, kLineWays.size()> ways;
  // The ways added up: its total is the run's payout, in pence and with the
  // payout's interval.
  WayPayout all;
};

// Where the payout of a run came from, by the way each winning line came
// about; a streak's prizes count under the way of the line that lit it.
PayoutByWay payout_by_way(const PlayReport& r);

// "40.12 ± 0.50 %": the share with the half width of its interval, as the
// text and the page print it.
std::string share_text(const PayoutShare& s);

}  // namespace zorvane::sim
