/*
 * Builds the terminal report from a PlayReport as plain text. It writes a heading line, then
 * labelled rows whose labels Lines pads to a fixed column, then small tables whose cells columns()
 * right-aligns. Widths are counted in UTF-8 characters rather than bytes, so a pound sign in a
 * label or figure keeps the columns straight. Numbers and money are formatted by grouped, fixed,
 * pounds_text and share_text, and the payout-by-way table comes from payout_by_way.
 */
#include "sim/play/reports/report_forms.h"

#include <algorithm>
#include <cstdio>

#include "sim/play/books/payout_by_way.h"
#include "sim/play/reports/figures.h"
#include "sim/play/reports/play_report.h"

namespace zorvane::sim {

namespace {

// Characters, not bytes: a pound sign takes two bytes and one column.
std::size_t width(const std::string& text) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each character counts
  // once: "£5" is three bytes but width 2.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

class Lines {
 public:
  // A label in a column of its own, then the figures.
  Lines& row(const std::string& label, const std::string& figures) {
    constexpr std::size_t kLabel = 24;
    // Pads the label out to 24 columns. The min always leaves at least one space and keeps the
    // unsigned subtraction from wrapping: "Payout" (6) gets 18 spaces, while a 30-character label
    // gets 24 - 23 = 1.
    text_ += label + std::string(kLabel - std::min(kLabel - 1, width(label)), ' ') + figures + "\n";
    return *this;
  }
  Lines& line(const std::string& text) {
    text_ += text + "\n";
    return *this;
  }
  std::string str() const { return text_; }

 private:
  std::string text_;
};

// Right-aligned cells of `column` characters each.
std::string columns(std::initializer_list<std::string> cells, std::size_t column = 12) {
  std::string out;
  for (const std::string& c : cells) {
    // Right-aligns each cell the same way, with at least one leading space. A cell as wide as the
    // column, or wider, gets one space and pushes the cells after it right.
    out += std::string(column - std::min(column - 1, width(c)), ' ') + c;
  }
  return out;
}

std::string way_row(const WayPayout& w) {
  // The widths 17, 17, 17 and 14 match the header row written for "Payout by way", so figures sit
  // under their headings.
  return columns({share_text(w.line), share_text(w.streak), share_text(w.total)}, 17) +
         columns({pounds_text(w.total.paid_pence)}, 14);
}

std::string percent(int64_t part, int64_t whole) {
  // Gives "-" when there were no games, so there is no division by zero. For example, 250 hits in
  // 1000 games gives "25.00 %".
  return whole > 0 ? fixed(100.0 * static_cast<double>(part) / static_cast<double>(whole), 2) + " %"
                   : "-";
}

}  // namespace

std::string report_text(const PlayReport& r) {
  const PlayTally& t = r.totals;
  Lines out;
  out.line("zorvane-sim play: " + grouped(t.games) + " games, strategy " +
           r.run.strategy.toStdString() + ", seed " + std::to_string(r.run.seed) + ", " +
           (r.run.data_dir.isEmpty() ? std::string("fresh books")
                                     : "books of " + r.run.data_dir.toStdString()));
  out.row("Machines", grouped(r.run.units) + " of up to " + grouped(r.run.games_per_unit) +
                          " games, seeded " + std::to_string(r.run.seed) + " onwards");
  // Seconds per game, or 0 with no games. For example, 3,600,000 ms over 1000 games reads 3.60.
  out.row("Virtual play time", clock_text(t.play_ms) + " (" +
                                   fixed(t.games > 0 ? static_cast<double>(t.play_ms) / 1000.0 /
                                                           static_cast<double>(t.games)
                                                     : 0.0,
                                         2) +
                                   " s a game)");
  out.row("Money staked", pounds_text(t.staked_pence));
  out.row("Money paid", pounds_text(t.paid_pence));
  std::string payout = fixed(r.payout_percent(), 2) + " %";
  if (r.interval) {
    // The interval is centred on the payout. A payout of 92.00 with half width 0.50 reads "91.50
    // to 92.50 %".
    payout += "  (95 % confidence " + fixed(r.payout_percent() - r.interval->half_width, 2) +
              " to " + fixed(r.payout_percent() + r.interval->half_width, 2) + " %, " +
              grouped(r.interval->batches) + " batches of " + grouped(r.run.batch_games) +
              " games)";
  } else {
    payout += "  (too few games for a confidence interval)";
  }
  out.row("Payout", payout);
  out.row("Hit frequency", percent(t.hits, t.games) + "  (" + grouped(t.hits) + " games paid)");

  const PayoutByWay by_way = payout_by_way(r);
  out.line("").row("Payout by way", columns({"line prizes", "streak prizes", "together"}, 17) +
                                        columns({"paid"}, 14));
  for (std::size_t way = 0; way < kLineWays.size(); ++way) {
    out.row(std::string("  ") + kLineWays[way].label, way_row(by_way.ways[way]));
  }
  out.row("  all", way_row(by_way.all));

  out.line("").row("Prizes by rung", columns({"line", "streak", "paid"}));
  // Rungs are counted from 1 for rung_prize and rung_paid, but the tallies are indexed from 0,
  // hence rung - 1.
  for (std::size_t rung = 1; rung <= kRungs; ++rung) {
    const int64_t count = t.line_wins[rung - 1] + t.streak_prizes[rung - 1];
    // The label is the rung's prize rounded to the nearest penny by adding 0.5 before truncating.
    // The paid column truncates rung_paid to pence, then multiplies by the line wins and streak
    // prizes of that rung together.
    out.row("  " + pounds_text(static_cast<int64_t>(rung_prize(rung) * 100 + 0.5)),
            columns({grouped(t.line_wins[rung - 1]), grouped(t.streak_prizes[rung - 1]),
                     pounds_text(static_cast<int64_t>(rung_paid(rung) * 100) * count)}));
  }
  // Each jackpot repeat taken is counted at 2500 pence in the paid column. The streak column is
  // left blank.
  out.row("  jackpot repeats",
          columns({grouped(t.jackpot_repeats.yes), "", pounds_text(2500 * t.jackpot_repeats.yes)}));

  out.line("")
      .row("Holds offered", grouped(t.holds_offered) + " games, held in " + grouped(t.holds_taken))
      .row("DONT HOLD ANY", grouped(t.dont_hold_any))
      .row("LET 'EM SPIN", grouped(t.let_em_spin))
      .row("I LIKE IT", grouped(t.like_it_spins) + " spins, " + grouped(t.like_it_wins) + " won")
      .row("Bad holds", grouped(t.bad_holds));

  out.line("").row("Nudges", columns({"awards", "nudges", "wins"}));
  for (std::size_t k = 0; k < kNudgeKinds.size(); ++k) {
    out.row(std::string("  ") + kNudgeKinds[k],
            columns({grouped(t.nudges[k].awards), grouped(t.nudges[k].nudges),
                     grouped(t.nudges[k].wins)}));
  }
  out.line("").row("Streaks", columns({"streaks", "spins", "total"}));
  for (std::size_t k = 0; k < kStreakKinds.size(); ++k) {
    out.row(std::string("  ") + kStreakKinds[k],
            columns({grouped(t.streaks[k].streaks), grouped(t.streaks[k].spins),
                     pounds_text(t.streaks[k].total_pence)}));
  }
  out.line("")
      .row("Jackpots", grouped(t.line_wins[kRungs - 1]) + " on the line, " +
                           grouped(t.streak_prizes[kRungs - 1]) + " in streaks")
      .row("Jackpot repeats", grouped(t.jackpot_repeats.yes) + " taken, " +
                                  grouped(t.jackpot_repeats.no) + " declined")
      .row("Streak repeats",
           grouped(t.streak_repeats.yes) + " taken, " + grouped(t.streak_repeats.no) + " declined")
      .row("Player", grouped(t.transfers) + " transfers, " + grouped(t.new_games) + " new games, " +
                         grouped(t.messages) + " message boxes");
  // The books line uses only the last entry of the path and is left out when there is no path.
  // "machine" is singular when exactly one machine is averaged.
  if (!r.path.empty()) {
    const PathSummary& end = r.path.back();
    out.row("Books at the end",
            "Drift " + fixed(end.drift_mean, 2) + ", Streak Pot " + fixed(end.streak_pot_mean, 2) +
                ", Actual % " + fixed(end.actual_percent, 2) + " (mean of " +
                grouped(end.machines) + (end.machines == 1 ? " machine)" : " machines)"));
  }
  return out.str();
}

}  // namespace zorvane::sim
