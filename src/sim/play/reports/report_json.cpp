/*
 * Writes the report as one JSON object. Json wraps trace::JsonObject with chainable add overloads.
 * Integers go in as they are, doubles through json_double so a non-finite value becomes null,
 * strings as JSON strings, and a nested Json as its finished text; raw inserts text that is
 * already JSON. The section helpers each build one object or, through array, a list, and
 * report_json chains them under their keys in a fixed order.
 */
#include "sim/play/reports/report_forms.h"

#include <charconv>
#include <cmath>

#include "sim/play/books/payout_by_way.h"
#include "sim/play/reports/play_report.h"
#include "sim/play/work_units.h"
#include "trace/json_line.h"

namespace zorvane::sim {

namespace {

double pounds(int64_t pence) {
  // Pounds as a double, for reading; each money figure also goes out in exact pence beside it.
  return static_cast<double>(pence) / 100.0;
}

class Json {
 public:
  Json& add(std::string_view key, int64_t value) {
    object_.add(key, value);
    return *this;
  }
  Json& add(std::string_view key, double value) {
    object_.add_raw(key, json_double(value));
    return *this;
  }
  Json& add(std::string_view key, const QString& value) {
    object_.add(key, value);
    return *this;
  }
  Json& add(std::string_view key, const Json& value) {
    object_.add_raw(key, value.str());
    return *this;
  }
  // The text is inserted as given, so it must already be JSON, such as null, a number or an array.
  Json& raw(std::string_view key, const std::string& json) {
    object_.add_raw(key, json);
    return *this;
  }
  std::string str() const { return object_.str(); }

 private:
  trace::JsonObject object_;
};

template <typename Item, typename Write>
std::string array(const std::vector<Item>& items, Write write) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    out += write(items[i]).str();
  }
  return out + "]";
}

Json money(const PlayTally& t) {
  return Json()
      .add("staked", pounds(t.staked_pence))
      .add("paid", pounds(t.paid_pence))
      .add("staked_pence", t.staked_pence)
      .add("paid_pence", t.paid_pence);
}

std::string interval(const PlayReport& r) {
  // Written as null when the report has no interval, so the key is there either way.
  if (!r.interval) return "null";
  const MeanInterval& i = *r.interval;
  return Json()
      .add("low", r.payout_percent() - i.half_width)
      .add("high", r.payout_percent() + i.half_width)
      .add("half_width", i.half_width)
      .add("batches", i.batches)
      .add("batch_games", r.run.batch_games)
      .add("lag1_correlation", i.lag1_correlation)
      .str();
}

Json payout_share(const PayoutShare& s) {
  Json j;
  j.add("paid", pounds(s.paid_pence)).add("paid_pence", s.paid_pence).add("percent", s.percent);
  // A share without an interval still gets the key, with null as its value.
  if (!s.interval) return j.raw("confidence_95", "null");
  const MeanInterval& i = *s.interval;
  // This interval is centred on the share's own percent, not on the whole payout.
  return j.add("confidence_95", Json()
                                    .add("low", s.percent - i.half_width)
                                    .add("high", s.percent + i.half_width)
                                    .add("half_width", i.half_width)
                                    .add("batches", i.batches));
}

Json payout_by_way_json(const PlayReport& r) {
  const PayoutByWay by_way = payout_by_way(r);
  Json j;
  // Keys come from kLineWays; the combined figures for all ways are not written here.
  for (std::size_t way = 0; way < kLineWays.size(); ++way) {
    const WayPayout& w = by_way.ways[way];
    j.add(kLineWays[way].key, Json()
                                  .add("line", payout_share(w.line))
                                  .add("streak", payout_share(w.streak))
                                  .add("total", payout_share(w.total)));
  }
  return j;
}

std::string prizes(const PlayTally& t) {
  std::vector<std::size_t> rungs;
  // The rung numbers 1 to kRungs are gathered first so array can write one object per rung; the
  // tally arrays are read at r - 1.
  for (std::size_t r = 1; r <= kRungs; ++r) rungs.push_back(r);
  return array(rungs, [&t](std::size_t r) {
    return Json()
        .add("rung", static_cast<int64_t>(r))
        .add("prize", rung_prize(r))
        .add("paid_as", rung_paid(r))
        .add("line", t.line_wins[r - 1])
        .add("streak", t.streak_prizes[r - 1]);
  });
}

Json nudges(const PlayTally& t) {
  Json j;
  for (std::size_t k = 0; k < kNudgeKinds.size(); ++k) {
    // Each kind name becomes a key, at the same index as the tally's counts; streaks below does
    // the same.
    j.add(kNudgeKinds[k], Json()
                              .add("awards", t.nudges[k].awards)
                              .add("nudges", t.nudges[k].nudges)
                              .add("wins", t.nudges[k].wins));
  }
  return j;
}

Json streaks(const PlayTally& t) {
  Json j;
  for (std::size_t k = 0; k < kStreakKinds.size(); ++k) {
    j.add(kStreakKinds[k], Json()
                               .add("streaks", t.streaks[k].streaks)
                               .add("spins", t.streaks[k].spins)
                               .add("total", pounds(t.streaks[k].total_pence)));
  }
  return j;
}

std::string path(const PlayReport& r) {
  return array(r.path, [](const PathSummary& p) {
    return Json()
        .add("games", p.games)
        .add("machines", p.machines)
        .add("payout_percent", p.payout_percent)
        .add("actual_percent", p.actual_percent)
        .add("drift",
             Json().add("mean", p.drift_mean).add("min", p.drift_min).add("max", p.drift_max))
        .add("streak_pot", Json()
                               .add("mean", p.streak_pot_mean)
                               .add("min", p.streak_pot_min)
                               .add("max", p.streak_pot_max));
  });
}

}  // namespace

std::string json_double(double value) {
  if (!std::isfinite(value)) return "null";
  char buf[32];
  // std::to_chars with no format or precision writes the shortest text that reads back as the same
  // double, such as 0.1 or 88.41.
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, result.ptr);
}

std::string report_json(const PlayReport& r) {
  const PlayTally& t = r.totals;
  Json root;
  root.add("report", QStringLiteral("zorvane-sim play"))
      .add("format", int64_t{1})
      .add("strategy", r.run.strategy)
      .raw("seed", std::to_string(r.run.seed))
      .raw("data_dir",
           r.run.data_dir.isEmpty() ? std::string("null") : trace::json_string(r.run.data_dir))
      .add("games", t.games)
      .add("units", r.run.units)
      .add("games_per_unit", r.run.games_per_unit)
      .add("virtual_play_ms", t.play_ms)
      .add("money", money(t))
      .add("payout_percent", r.payout_percent())
      .raw("confidence_95", interval(r))
      .add("payout_by_way", payout_by_way_json(r))
      .add("hits", t.hits)
      .add("hit_frequency", r.hit_frequency())
      .raw("prizes", prizes(t))
      .add("holds", Json()
                        .add("offered", t.holds_offered)
                        .add("taken", t.holds_taken)
                        .add("dont_hold_any", t.dont_hold_any)
                        .add("let_em_spin", t.let_em_spin)
                        .add("i_like_it", t.like_it_spins)
                        .add("i_like_it_wins", t.like_it_wins)
                        .add("bad_holds", t.bad_holds))
      .add("nudges", nudges(t))
      .add("streaks", streaks(t))
      .add("jackpots", Json()
                           .add("line", t.line_wins[kRungs - 1])
                           .add("streak", t.streak_prizes[kRungs - 1])
                           .add("repeats_taken", t.jackpot_repeats.yes)
                           .add("repeats_declined", t.jackpot_repeats.no))
      .add("streak_repeats",
           Json().add("taken", t.streak_repeats.yes).add("declined", t.streak_repeats.no))
      .add("player", Json()
                         .add("transfers", t.transfers)
                         .add("new_games", t.new_games)
                         .add("messages", t.messages)
                         .add("questions", t.questions))
      .raw("path", path(r));
  // Ends with a newline so the output is one complete line.
  return root.str() + "\n";
}

}  // namespace zorvane::sim
