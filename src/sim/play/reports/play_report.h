#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "sim/play/books/batch_means.h"
#include "sim/play/books/play_tally.h"

namespace zorvane::sim {

// The books of the machines at one point of their runs: all machines that
// got that far, at the same number of games each.
struct PathSummary {
  int64_t games = 0;
  int64_t machines = 0;
  // Money paid out of money staked so far, over all those machines.
  double payout_percent = 0;
  double actual_percent = 0;
  double drift_mean = 0;
  double drift_min = 0;
  double drift_max = 0;
  double streak_pot_mean = 0;
  double streak_pot_min = 0;
  double streak_pot_max = 0;
};

// What a run asked for; everything here is in the report, so nothing that
// differs between runs of the same games (threads, processes, time) is.
struct RunDescription {
  QString strategy;
  uint64_t seed = 0;
  int64_t games = 0;
  int64_t units = 0;
  int64_t games_per_unit = 0;
  int64_t batch_games = 0;
  // Empty for fresh books.
  QString data_dir;
};

struct PlayReport {
  RunDescription run;
  PlayTally totals;
  std::optional<MeanInterval> interval;
  std::vector<PathSummary> path;

  double payout_percent() const;
  double hit_frequency() const;
};

// Adds up the tallies of the units in the order given, so the sums, the
// batches and the paths come out the same however the units were shared.
PlayReport merge_tallies(const RunDescription& run, const std::vector<PlayTally>& units);

// The prize of ladder rung n (1 to 11) and what the payout makes of it
// (rounded up to whole pounds).
double rung_prize(std::size_t rung);
double rung_paid(std::size_t rung);

}  // namespace zorvane::sim
