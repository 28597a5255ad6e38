/*
 * Merges the tallies of all work units into one report. add_counts sums every count of a tally and
 * appends its batch percentages, and merge_paths gathers the path points of all units by game
 * count. merge_tallies runs both in the units' order and works out the confidence interval from
 * the joined batches. The report's methods and the rung helpers turn sums and ladder prizes into
 * percentages and pounds.
 */
#include "sim/play/reports/play_report.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "money/pay_table.h"

namespace zorvane::sim {

namespace {

void add_counts(PlayTally& sum, const PlayTally& t) {
  sum.games += t.games;
  sum.hits += t.hits;
  sum.staked_pence += t.staked_pence;
  sum.paid_pence += t.paid_pence;
  sum.play_ms += t.play_ms;
  for (std::size_t r = 0; r < kRungs; ++r) {
    sum.line_wins[r] += t.line_wins[r];
    sum.streak_prizes[r] += t.streak_prizes[r];
  }
  sum.holds_offered += t.holds_offered;
  sum.holds_taken += t.holds_taken;
  sum.dont_hold_any += t.dont_hold_any;
  sum.let_em_spin += t.let_em_spin;
  sum.like_it_spins += t.like_it_spins;
  sum.like_it_wins += t.like_it_wins;
  sum.bad_holds += t.bad_holds;
  for (std::size_t w = 0; w < sum.ways.size(); ++w) {
    for (std::size_t source = 0; source < 2; ++source) {
      sum.ways[w].paid_pence[source] += t.ways[w].paid_pence[source];
      // Batch percentages are appended, not summed: each is one batch's payout, and the interval
      // later needs every batch in unit order.
      std::vector<double>& batches = sum.ways[w].batch_percents[source];
      const std::vector<double>& more = t.ways[w].batch_percents[source];
      batches.insert(batches.end(), more.begin(), more.end());
    }
  }
  for (std::size_t k = 0; k < sum.nudges.size(); ++k) {
    sum.nudges[k].awards += t.nudges[k].awards;
    sum.nudges[k].nudges += t.nudges[k].nudges;
    sum.nudges[k].wins += t.nudges[k].wins;
  }
  for (std::size_t k = 0; k < sum.streaks.size(); ++k) {
    sum.streaks[k].streaks += t.streaks[k].streaks;
    sum.streaks[k].spins += t.streaks[k].spins;
    sum.streaks[k].total_pence += t.streaks[k].total_pence;
  }
  sum.jackpot_repeats.yes += t.jackpot_repeats.yes;
  sum.jackpot_repeats.no += t.jackpot_repeats.no;
  sum.streak_repeats.yes += t.streak_repeats.yes;
  sum.streak_repeats.no += t.streak_repeats.no;
  sum.transfers += t.transfers;
  sum.new_games += t.new_games;
  sum.messages += t.messages;
  sum.questions += t.questions;
  sum.batch_percents.insert(sum.batch_percents.end(), t.batch_percents.begin(),
                            t.batch_percents.end());
}

// Running sums for one game count; the mins and maxes mean something only after the first
// machine's point has seeded them.
struct PointSums {
  int64_t machines = 0;
  int64_t staked = 0;
  int64_t paid = 0;
  double actual = 0;
  double drift = 0;
  double drift_min = 0;
  double drift_max = 0;
  double pot = 0;
  double pot_min = 0;
  double pot_max = 0;
};

std::vector<PathSummary> merge_paths(const std::vector<PlayTally>& units) {
  // Keyed by game count in a std::map, so the merged path comes out in ascending games whatever
  // order the units listed their points in.
  std::map<int64_t, PointSums> points;
  for (const PlayTally& t : units) {
    for (const PathPoint& p : t.path) {
      PointSums& s = points[p.games];
      // The first point at this count seeds min and max, so the starting 0 is never taken for a
      // real lowest or highest.
      if (s.machines == 0) {
        s.drift_min = s.drift_max = p.drift;
        s.pot_min = s.pot_max = p.streak_pot;
      }
      ++s.machines;
      s.staked += p.staked_pence;
      s.paid += p.paid_pence;
      s.actual += p.actual_percent;
      s.drift += p.drift;
      s.drift_min = std::min(s.drift_min, p.drift);
      s.drift_max = std::max(s.drift_max, p.drift);
      s.pot += p.streak_pot;
      s.pot_min = std::min(s.pot_min, p.streak_pot);
      s.pot_max = std::max(s.pot_max, p.streak_pot);
    }
  }
  std::vector<PathSummary> path;
  for (const auto& [games, s] : points) {
    // n is at least 1, because every map entry has its machine count raised when it is created.
    const auto n = static_cast<double>(s.machines);
    path.push_back(
        {games, s.machines,
         s.staked > 0 ? 100.0 * static_cast<double>(s.paid) / static_cast<double>(s.staked) : 0.0,
         s.actual / n, s.drift / n, s.drift_min, s.drift_max, s.pot / n, s.pot_min, s.pot_max});
  }
  return path;
}

}  // namespace

double PlayReport::payout_percent() const {
  // With no stake yet, the result is 0 rather than a division by zero.
  if (totals.staked_pence == 0) return 0;
  return 100.0 * static_cast<double>(totals.paid_pence) / static_cast<double>(totals.staked_pence);
}

double PlayReport::hit_frequency() const {
  // A fraction of games, not a percentage; the HTML form multiplies it by 100.
  if (totals.games == 0) return 0;
  return static_cast<double>(totals.hits) / static_cast<double>(totals.games);
}

PlayReport merge_tallies(const RunDescription& run, const std::vector<PlayTally>& units) {
  PlayReport report;
  report.run = run;
  for (const PlayTally& t : units) add_counts(report.totals, t);
  // The interval is taken from the joined batch percentages, so add_counts must have run over
  // every unit first.
  report.interval = batch_means_interval(report.totals.batch_percents);
  report.path = merge_paths(units);
  return report;
}

double rung_prize(std::size_t rung) {
  // ladder_pence gives the prize in pence, and dividing by 100 turns it into pounds as a double.
  return static_cast<double>(ladder_pence(static_cast<int>(rung))) / 100.0;
}

double rung_paid(std::size_t rung) {
  // The pence bonus rounds the prize up to the next whole pound.
  return std::ceil(rung_prize(rung));
}

}  // namespace zorvane::sim
