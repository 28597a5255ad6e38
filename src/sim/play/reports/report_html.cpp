/*
 * Builds the report as one HTML page. report_html writes the head with the inline style and a
 * title, then joins the sections for key figures, payout by way, prizes, features and charts, each
 * a string of tables or inline SVG. The helpers cell, header and row build table rows and pass all
 * their text through xml_escape; numeric columns carry the class n, which the style right-aligns.
 * The SVG comes from svg_bar_chart and svg_line_chart, fed with series built here from the
 * report's totals and path.
 */
#include "sim/play/reports/report_forms.h"

#include <cmath>

#include "sim/play/books/payout_by_way.h"
#include "sim/play/reports/figures.h"
#include "sim/play/reports/play_report.h"
#include "sim/play/reports/svg_chart.h"

namespace zorvane::sim {

namespace {

constexpr const char* kStyle = R"(
body { font-family: sans-serif; margin: 2em auto; max-width: 800px; color: #222; }
h1 { font-size: 1.5em; } h2 { font-size: 1.2em; margin-top: 1.6em; }
table { border-collapse: collapse; margin: 0.5em 0; }
th, td { padding: 0.2em 0.8em; border-bottom: 1px solid #ddd; }
td.n, th.n { text-align: right; font-variant-numeric: tabular-nums; }
th { text-align: left; background: #f3f3f3; }
p.note { color: #555; font-size: 0.9em; }
svg { display: block; margin: 1em 0; max-width: 100%; height: auto; }
)";

// Every cell except the row label is treated as a number and gets the n class.
std::string cell(const std::string& text, bool number = true) {
  return std::string(number ? "<td class=\"n\">" : "<td>") + xml_escape(text) + "</td>";
}

std::string header(std::initializer_list<const char*> names) {
  std::string out = "<tr>";
  bool first = true;
  for (const char* name : names) {
    // The first heading sits over the label column and stays left-aligned; the rest are numeric
    // headings.
    out += std::string(first ? "<th>" : "<th class=\"n\">") + xml_escape(name) + "</th>";
    first = false;
  }
  return out + "</tr>\n";
}

std::string row(const std::string& label, std::initializer_list<std::string> figures) {
  std::string out = "<tr>" + cell(label, false);
  for (const std::string& f : figures) out += cell(f);
  return out + "</tr>\n";
}

std::string key_figures(const PlayReport& r) {
  const PlayTally& t = r.totals;
  std::string payout = fixed(r.payout_percent(), 2) + " %";
  // Kept when the report has no interval.
  std::string confidence = "too few games";
  if (r.interval) {
    // The interval is a half width either side of the payout: 88.41 % with a half width of 0.37
    // reads 88.04 % to 88.78 %.
    confidence = fixed(r.payout_percent() - r.interval->half_width, 2) + " % to " +
                 fixed(r.payout_percent() + r.interval->half_width, 2) + " % (" +
                 grouped(r.interval->batches) + " batches of " + grouped(r.run.batch_games) +
                 " games, neighbouring batches correlated " +
                 fixed(r.interval->lag1_correlation, 2) + ")";
  }
  std::string out = "<table>\n";
  out += row("Games", {grouped(t.games)});
  out += row("Virtual play time", {clock_text(t.play_ms)});
  out += row("Money staked", {pounds_text(t.staked_pence)});
  out += row("Money paid", {pounds_text(t.paid_pence)});
  out += row("Payout percentage", {payout});
  out += row("95 % confidence (batch means)", {confidence});
  // hit_frequency is a fraction, so it is scaled by 100 here.
  out += row("Hit frequency",
             {fixed(100 * r.hit_frequency(), 2) + " % (" + grouped(t.hits) + " games paid)"});
  return out + "</table>\n";
}

std::string way_row(const std::string& label, const WayPayout& w) {
  // Three shares of the stake (line prizes, streak prizes, both) and then the pounds paid for both
  // together.
  return row(label, {share_text(w.line), share_text(w.streak), share_text(w.total),
                     pounds_text(w.total.paid_pence)});
}

std::string payout_by_way_table(const PlayReport& r) {
  // payout_by_way works the shares out from the whole report; payout_by_way_chart calls it again
  // on its own.
  const PayoutByWay by_way = payout_by_way(r);
  std::string out =
      "<h2>Where the payout comes from</h2>\n<table>\n" +
      header({"Way the line came about", "line prizes", "streak prizes", "together", "paid"});
  // One row per way in kLineWays, then the combined figures as All.
  for (std::size_t way = 0; way < kLineWays.size(); ++way) {
    out += way_row(kLineWays[way].label, by_way.ways[way]);
  }
  out += way_row("All", by_way.all);
  return out +
         "</table>\n<p class=\"note\">Shares of the money staked, with their 95 % confidence "
         "from the same batches as the payout. A streak's prizes count under the way the line "
         "that lit it came about; a line nudged into place counts as a nudge.</p>\n";
}

// The payout's parts as stacked bars, to stand beside the payout path.
std::string payout_by_way_chart(const PlayReport& r) {
  const PayoutByWay by_way = payout_by_way(r);
  BarChart chart{"Payout by the way the line came about", "percent of the stake", {}, {}};
  ChartSeries line{"line prizes", "#2a6fdb", {}};
  ChartSeries streak{"streak prizes", "#d9822b", {}};
  // The All figures are left out, so each bar stacks the line and streak shares of a single way.
  for (std::size_t way = 0; way < kLineWays.size(); ++way) {
    chart.labels.push_back(kLineWays[way].label);
    line.y.push_back(by_way.ways[way].line.percent);
    streak.y.push_back(by_way.ways[way].streak.percent);
  }
  chart.stacks = {line, streak};
  return svg_bar_chart(chart);
}

std::string prizes(const PlayReport& r) {
  const PlayTally& t = r.totals;
  std::string out = "<table>\n" + header({"Prize", "on the line", "in streaks", "paid"});
  BarChart chart{"Prizes by rung", "prizes", {}, {}};
  ChartSeries line{"on the line", "#2a6fdb", {}};
  ChartSeries streak{"in streaks", "#d9822b", {}};
  for (std::size_t rung = 1; rung <= kRungs; ++rung) {
    // Rungs count from 1 but the tally arrays from 0; the count adds line and streak prizes of the
    // rung.
    const int64_t count = t.line_wins[rung - 1] + t.streak_prizes[rung - 1];
    // rung_prize is pounds as a double, and adding 0.5 before truncating rounds to the nearest
    // penny; 2.4 × 100 comes out as 239.99… in floating point and would otherwise truncate to 239.
    const std::string prize = pounds_text(static_cast<int64_t>(rung_prize(rung) * 100 + 0.5));
    out += row(prize, {grouped(t.line_wins[rung - 1]), grouped(t.streak_prizes[rung - 1]),
                       pounds_text(static_cast<int64_t>(rung_paid(rung) * 100) * count)});
    chart.labels.push_back(prize);
    line.y.push_back(static_cast<double>(t.line_wins[rung - 1]));
    streak.y.push_back(static_cast<double>(t.streak_prizes[rung - 1]));
  }
  out += row("Jackpot repeats",
             {grouped(t.jackpot_repeats.yes), "", pounds_text(2500 * t.jackpot_repeats.yes)});
  chart.stacks = {line, streak};
  return out + "</table>\n" + svg_bar_chart(chart);
}

std::string features(const PlayReport& r) {
  const PlayTally& t = r.totals;
  std::string out = "<h2>Holds and advice</h2>\n<table>\n";
  out += row("Games with holds offered", {grouped(t.holds_offered)});
  out += row("Games in which the player held", {grouped(t.holds_taken)});
  out += row("DONT HOLD ANY", {grouped(t.dont_hold_any)});
  out += row("LET 'EM SPIN", {grouped(t.let_em_spin)});
  out += row("I LIKE IT spins", {grouped(t.like_it_spins)});
  out += row("I LIKE IT spins that won", {grouped(t.like_it_wins)});
  out += row("Bad holds", {grouped(t.bad_holds)});
  out += "</table>\n<h2>Nudges</h2>\n<table>\n" + header({"Kind", "awards", "nudges", "wins"});
  // kNudgeKinds and the tally's nudges share one index, as kStreakKinds and streaks do below.
  for (std::size_t k = 0; k < kNudgeKinds.size(); ++k) {
    out += row(kNudgeKinds[k], {grouped(t.nudges[k].awards), grouped(t.nudges[k].nudges),
                                grouped(t.nudges[k].wins)});
  }
  out += "</table>\n<h2>Streaks</h2>\n<table>\n" + header({"Kind", "streaks", "spins", "total"});
  for (std::size_t k = 0; k < kStreakKinds.size(); ++k) {
    out += row(kStreakKinds[k], {grouped(t.streaks[k].streaks), grouped(t.streaks[k].spins),
                                 pounds_text(t.streaks[k].total_pence)});
  }
  out += "</table>\n<h2>Jackpots and repeat chances</h2>\n<table>\n" +
         header({"", "taken", "declined"});
  out += row("Jackpot repeats", {grouped(t.jackpot_repeats.yes), grouped(t.jackpot_repeats.no)});
  out += row("Streak repeats", {grouped(t.streak_repeats.yes), grouped(t.streak_repeats.no)});
  // The jackpot is the top rung, the last entry of each rung array.
  out += "</table>\n<p class=\"note\">Jackpots: " + xml_escape(grouped(t.line_wins[kRungs - 1])) +
         " on the line, " + xml_escape(grouped(t.streak_prizes[kRungs - 1])) +
         " in streaks. The player made " + xml_escape(grouped(t.transfers)) + " transfers and " +
         xml_escape(grouped(t.new_games)) + " new games and saw " +
         xml_escape(grouped(t.messages)) + " message boxes.</p>\n";
  return out;
}

std::string charts(const PlayReport& r) {
  // Only the percent chart gets a target value, 80, with its label; drift and pot get a band from
  // lowest to highest machine instead.
  LineChart percent{"Payout percentage", "games on each machine", "percent", {}, {}, {}, 80.0,
                    "target 80 %"};
  ChartSeries run{"paid / staked in this run", "#2a6fdb", {}};
  ChartSeries actual{"the machine's Actual %", "#c0392b", {}};
  LineChart drift{"Drift", "games on each machine", "pounds", {}, {}, {}, {}, ""};
  ChartSeries drift_mean{"mean", "#27ae60", {}};
  ChartBand drift_range{"lowest to highest machine", "#27ae60", {}, {}};
  LineChart pot{"Streak Pot", "games on each machine", "pounds", {}, {}, {}, {}, ""};
  ChartSeries pot_mean{"mean", "#8e44ad", {}};
  ChartBand pot_range{"lowest to highest machine", "#8e44ad", {}, {}};
  // All three charts use the path's game counts as x, so every series and band gets exactly one
  // value per path point.
  for (const PathSummary& p : r.path) {
    const auto x = static_cast<double>(p.games);
    percent.x.push_back(x);
    drift.x.push_back(x);
    pot.x.push_back(x);
    // Before the first game nothing has been staked in this run, and the
    // machine has not worked out its percentage yet.
    run.y.push_back(p.games > 0 ? p.payout_percent : std::nan(""));
    actual.y.push_back(p.games > 0 ? p.actual_percent : std::nan(""));
    drift_mean.y.push_back(p.drift_mean);
    drift_range.low.push_back(p.drift_min);
    drift_range.high.push_back(p.drift_max);
    pot_mean.y.push_back(p.streak_pot_mean);
    pot_range.low.push_back(p.streak_pot_min);
    pot_range.high.push_back(p.streak_pot_max);
  }
  percent.series = {run, actual};
  drift.series = {drift_mean};
  drift.band = drift_range;
  pot.series = {pot_mean};
  pot.band = pot_range;
  // The machine count is read from the earliest point of the sorted path; an empty path gives 0
  // and so reads as one machine.
  const int64_t machines = r.path.empty() ? 0 : r.path.front().machines;
  std::string out = "<h2>The books along the run</h2>\n<p class=\"note\">";
  out += machines > 1 ? "Each of the " + grouped(machines) +
                            " machines plays its own games from the same books; the lines are "
                            "the means over the machines at the same number of games."
                      : std::string("One machine plays all the games.");
  // The payout path and the payout-by-way bars come first, then drift and Streak Pot.
  out += "</p>\n" + svg_line_chart(percent) + payout_by_way_chart(r) + svg_line_chart(drift) +
         svg_line_chart(pot);
  return out;
}

}  // namespace

std::string report_html(const PlayReport& r) {
  const std::string books = r.run.data_dir.isEmpty()
                                ? std::string("fresh books")
                                : "the books of " + r.run.data_dir.toStdString();
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Zorvane: " +
      xml_escape(grouped(r.totals.games)) + " games</title>\n<style>" + kStyle +
      "</style>\n</head>\n<body>\n";
  out += "<h1>Zorvane: " + xml_escape(grouped(r.totals.games)) + " games with the " +
         xml_escape(r.run.strategy.toStdString()) + " player</h1>\n";
  // The seed is digits from std::to_string and is not escaped; a single unit reads as "machine".
  out += "<p class=\"note\">Seed " + std::to_string(r.run.seed) + ", " + xml_escape(books) + ", " +
         xml_escape(grouped(r.run.units)) + (r.run.units == 1 ? " machine" : " machines") +
         " of up to " + xml_escape(grouped(r.run.games_per_unit)) + " games.</p>\n";
  out += key_figures(r) + payout_by_way_table(r) + "<h2>Prizes</h2>\n" + prizes(r) + features(r) +
         charts(r);
  return out + "</body>\n</html>\n";
}

}  // namespace zorvane::sim
