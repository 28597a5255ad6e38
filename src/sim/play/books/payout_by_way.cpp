/*
 * Splits a play report's payout into line and streak shares for each way a winning line came
 * about, then adds the ways up. Each share pairs exact pence from the tally with a percent of the
 * whole stake and an interval from batch percentages; share_text prints one.
 */
#include "sim/play/books/payout_by_way.h"

#include <algorithm>
#include <vector>

#include "sim/play/reports/figures.h"
#include "sim/play/reports/play_report.h"

namespace zorvane::sim {

namespace {

// Two series of batch shares of the same batches, batch by batch.
std::vector<double> added(const std::vector<double>& a, const std::vector<double>& b) {
  // The result is as long as the longer series, so an empty running sum grows on first use:
  // added({}, {1.2, 0.8}) gives {1.2, 0.8}.
  std::vector<double> sum(std::max(a.size(), b.size()), 0.0);
  for (std::size_t i = 0; i < a.size(); ++i) sum[i] += a[i];
  for (std::size_t i = 0; i < b.size(); ++i) sum[i] += b[i];
  return sum;
}

// Percent of the run's stake, 0 when nothing was staked: 8000 pence paid on 10000 staked gives
// 80.0.
PayoutShare share(int64_t paid_pence, int64_t staked_pence, const std::vector<double>& batches) {
  PayoutShare s;
  s.paid_pence = paid_pence;
  s.percent = staked_pence > 0
                  ? 100.0 * static_cast<double>(paid_pence) / static_cast<double>(staked_pence)
                  : 0.0;
  s.interval = batch_means_interval(batches);
  return s;
}

}  // namespace

PayoutByWay payout_by_way(const PlayReport& r) {
  const PlayTally& t = r.totals;
  const auto line = static_cast<std::size_t>(PrizeSource::line);
  const auto streak = static_cast<std::size_t>(PrizeSource::streak);
  PayoutByWay out;
  std::vector<double> all_line;
  std::vector<double> all_streak;
  int64_t all_line_pence = 0;
  int64_t all_streak_pence = 0;
  // Every share is measured against the same total stake; each way's batch series also go into
  // running sums for the all row.
  for (std::size_t way = 0; way < kLineWays.size(); ++way) {
    const WayTally& w = t.ways[way];
    WayPayout& p = out.ways[way];
    p.line = share(w.paid_pence[line], t.staked_pence, w.batch_percents[line]);
    p.streak = share(w.paid_pence[streak], t.staked_pence, w.batch_percents[streak]);
    p.total = share(w.paid_pence[line] + w.paid_pence[streak], t.staked_pence,
                    added(w.batch_percents[line], w.batch_percents[streak]));
    all_line = added(all_line, w.batch_percents[line]);
    all_streak = added(all_streak, w.batch_percents[streak]);
    all_line_pence += w.paid_pence[line];
    all_streak_pence += w.paid_pence[streak];
  }
  out.all.line = share(all_line_pence, t.staked_pence, all_line);
  out.all.streak = share(all_streak_pence, t.staked_pence, all_streak);
  // The all-ways total gets no batches; its interval is the report's own interval for the whole
  // payout.
  out.all.total = share(all_line_pence + all_streak_pence, t.staked_pence, {});
  out.all.total.interval = r.interval;
  return out;
}

// Without an interval only the percent and the sign are printed, as "40.12 %".
std::string share_text(const PayoutShare& s) {
  return fixed(s.percent, 2) + (s.interval ? " \u00B1 " + fixed(s.interval->half_width, 2) : "") +
         " %";
}

}  // namespace zorvane::sim
