/*
 * Checks that a run of play is reproducible and that its results come through the tally bytes and
 * the report forms intact. plan_units splits a run into seeded units, play_units plays them on a
 * given number of jobs, and merge_tallies joins the tallies with a RunDescription into a
 * PlayReport. report_json, report_html and report_text then render that report. The determinism
 * tests compare whole outputs: the JSON across thread counts, and the end state and tally bytes
 * with and without an extra listener. ReportTest plays one shared 3000-game, five-unit, seed-5 run
 * once for the suite and checks the JSON's shape and arithmetic, the HTML page and the text.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/machine.h"
#include "sim/play/books/tally_bytes.h"
#include "sim/play/moments/kept_moments.h"
#include "sim/play/play_listener.h"
#include "sim/play/play_runner.h"
#include "sim/play/reports/figures.h"
#include "sim/play/reports/play_report.h"
#include "sim/play/reports/report_forms.h"
#include "trace/state_dump.h"

namespace zorvane::sim {
namespace {

// Small units, so a few thousand games make several machines.
constexpr int64_t kSmallUnit = 700;

// The fields are positional. The unit count comes from units.size(), but the games per unit is the
// fixed kSmallUnit, so callers must have planned their units with kSmallUnit for the description
// to match them.
RunDescription describe_run(const std::vector<UnitPlan>& units, uint64_t seed, int64_t games) {
  return {
      QStringLiteral("advice"),  seed,     games, static_cast<int64_t>(units.size()), kSmallUnit,
      units.front().batch_games, QString()};
}

// Seed 5 and 3000 games are written in to match the plans the callers make with plan_units(3000,
// 5, kSmallUnit). Only the job count varies, so the returned JSON string is the whole thing
// compared.
std::string report_of(int jobs, const std::vector<UnitPlan>& units) {
  PlaySetup setup;
  setup.strategy = "advice";
  return report_json(merge_tallies(describe_run(units, 5, 3000), play_units(units, setup, jobs)));
}

TEST(PlayDeterminism, TheSameGamesGiveTheSameReportOnAnyNumberOfThreads) {
  // 3000 games in units of 700 make four full units (2800 games) and a fifth of 200, hence five
  // units.
  const std::vector<UnitPlan> units = plan_units(3000, 5, kSmallUnit);
  ASSERT_EQ(units.size(), 5U);
  // Whole strings are compared, so anything that hangs on which thread finished first, in the
  // seeding or in the merge, shows up as a difference.
  const std::string one = report_of(1, units);
  EXPECT_EQ(report_of(2, units), one);
  EXPECT_EQ(report_of(3, units), one);
  EXPECT_EQ(report_of(8, units), one);
}

TEST(PlayDeterminism, UnitsAreSeededOneAfterAnother) {
  // 2500 games in units of 1000 give units of 1000, 1000 and 500, seeded 40, 41 and 42 in turn.
  const std::vector<UnitPlan> units = plan_units(2500, 40, 1000);
  ASSERT_EQ(units.size(), 3U);
  EXPECT_EQ(units[2].seed, 42U);
  EXPECT_EQ(units[2].games, 500);
  // For a full unit, the batch size is the unit size divided by kBatchesPerUnit.
  EXPECT_EQ(units[0].batch_games, 1000 / kBatchesPerUnit);
}

// Takes the machine as the unit ends, whole.
class EndState final : public PlayListener {
 public:
  // The four trace dumps are joined into one string, so two runs' end states compare with a single
  // equality.
  void at_end(const Machine& m) override {
    state = trace::state_vars_json(m) + trace::timers_json(m) + trace::controls_json(m) +
            trace::menu_json(m);
  }

  std::string state;
};

// Hears every event and every point of the play, and counts some.
class HearsEverything final : public TickListener {
 public:
  // Every hook that marks a point of play adds to the same counter; only its total against the
  // game count is checked.
  void begin(const Machine&) override { ++points; }
  void before_input(const Machine&, const PlayerInput&) override { ++points; }
  bool after_input(const Machine&, const PlayerInput&, int64_t) override {
    ++points;
    return true;
  }
  void after_tick(const Machine&, TimerId) override { ++points; }
  void at_end(const Machine&) override { ++points; }
  void game_started(float, HoldUse) override { ++games; }
  void free_spin_awarded(FreeSpinAward) override { ++events; }
  void free_spin_started(HoldUse) override { ++events; }
  void nudges_awarded(NudgeKind, int) override { ++events; }
  void streak_started(StreakKind) override { ++events; }
  void prize_announced(const Prize&) override { ++events; }
  // Each step's amount in pounds is rounded to whole pence on its own (0.1 becomes 10), so float
  // error does not build up across steps before the comparison with the tally's paid_pence.
  void payout_step(float amount) override { paid_pence += std::llround(amount * 100.0); }
  void repeat_offered(RepeatFeature) override { ++events; }
  void repeat_decided(RepeatFeature, bool) override { ++events; }
  void transfer_step(int, float) override { ++transfer_steps; }
  void bad_hold() override { ++events; }

  int64_t points = 0;
  int64_t games = 0;
  int64_t paid_pence = 0;
  int64_t transfer_steps = 0;
  int64_t events = 0;
};

// Listeners only listen, side by side: one more that hears everything
// changes neither the machine's end nor the books, and it hears the same
// games and payouts as the books keeper beside the moment finder and the
// rule checker.
TEST(PlayDeterminism, ListeningChangesNothing) {
  // Both runs use the same first unit of a 400-game plan with seed 9. Keeping moments and checking
  // invariants is switched on so that the books keeper, the moment finder and the rule checker are
  // all listening in both runs.
  const UnitPlan plan = plan_units(400, 9).front();
  KeptMoments kept;
  PlaySetup setup;
  setup.strategy = "advice";
  setup.keep = &kept;
  setup.check_invariants = true;
  EndState quiet_end;
  PlayListener* const quiet[] = {&quiet_end};
  // The first run has only the end-state listener; the second puts HearsEverything in front of
  // another one, so any effect of the extra listener would show in the end state or the tally.
  const PlayTally without = play_unit(plan, setup, nullptr, quiet);

  HearsEverything hears;
  EndState heard_end;
  PlayListener* const heard[] = {&hears, &heard_end};
  const PlayTally with = play_unit(plan, setup, nullptr, heard);
  // More than two points per game on average shows that the hooks fire at each input and tick, not
  // just once per game.
  EXPECT_GT(hears.points, 2 * with.games);
  EXPECT_GT(hears.events, 0);
  EXPECT_EQ(hears.games, with.games);
  EXPECT_EQ(hears.paid_pence, with.paid_pence);
  // At least one heard transfer step for each transfer the tally counts.
  EXPECT_GE(hears.transfer_steps, with.transfers);
  EXPECT_EQ(heard_end.state, quiet_end.state);
  // Comparing the byte forms compares every figure of the two tallies at once.
  EXPECT_EQ(tally_to_bytes(with), tally_to_bytes(without));
}

// Every figure of a tally with its name, listed here apart from the byte
// form's own list, so that a figure the bytes leave out or mix up shows.
struct Figures {
  // The pointers point into one tally, so the same list can write values into one tally and read
  // them back from another.
  std::vector<std::pair<std::string, int64_t*>> counts;
  std::vector<std::pair<std::string, double*>> numbers;
  std::vector<std::pair<std::string, std::vector<double>*>> series;
};

// The figures are listed in a fixed order. The path entries depend on t.path.size(), so two
// tallies' lists line up index for index only when their paths have the same length.
Figures figures_of(PlayTally& t) {
  Figures f;
  const auto count = [&f](std::string name, int64_t& n) { f.counts.emplace_back(name, &n); };
  // Appends the index to the name, so rung 3's line wins are named "line_wins 3".
  const auto nth = [](const char* name, std::size_t i) { return name + std::to_string(i); };
  count("games", t.games);
  count("hits", t.hits);
  count("staked_pence", t.staked_pence);
  count("paid_pence", t.paid_pence);
  count("play_ms", t.play_ms);
  for (std::size_t r = 0; r < kRungs; ++r) {
    count(nth("line_wins ", r), t.line_wins[r]);
    count(nth("streak_prizes ", r), t.streak_prizes[r]);
  }
  count("holds_offered", t.holds_offered);
  count("holds_taken", t.holds_taken);
  count("dont_hold_any", t.dont_hold_any);
  count("let_em_spin", t.let_em_spin);
  count("like_it_spins", t.like_it_spins);
  count("like_it_wins", t.like_it_wins);
  count("bad_holds", t.bad_holds);
  for (std::size_t w = 0; w < t.ways.size(); ++w) {
    for (std::size_t source = 0; source < 2; ++source) {
      const std::string way = nth("way ", w) + nth(" source ", source);
      count(way + " paid_pence", t.ways[w].paid_pence[source]);
      f.series.emplace_back(way + " batch_percents", &t.ways[w].batch_percents[source]);
    }
  }
  for (std::size_t k = 0; k < 3; ++k) {
    count(nth("nudge awards ", k), t.nudges[k].awards);
    count(nth("nudge nudges ", k), t.nudges[k].nudges);
    count(nth("nudge wins ", k), t.nudges[k].wins);
    count(nth("streaks ", k), t.streaks[k].streaks);
    count(nth("streak spins ", k), t.streaks[k].spins);
    count(nth("streak total_pence ", k), t.streaks[k].total_pence);
  }
  count("jackpot_repeats yes", t.jackpot_repeats.yes);
  count("jackpot_repeats no", t.jackpot_repeats.no);
  count("streak_repeats yes", t.streak_repeats.yes);
  count("streak_repeats no", t.streak_repeats.no);
  count("transfers", t.transfers);
  count("new_games", t.new_games);
  count("messages", t.messages);
  count("questions", t.questions);
  f.series.emplace_back("batch_percents", &t.batch_percents);
  for (std::size_t i = 0; i < t.path.size(); ++i) {
    PathPoint& p = t.path[i];
    count(nth("path games ", i), p.games);
    count(nth("path staked_pence ", i), p.staked_pence);
    count(nth("path paid_pence ", i), p.paid_pence);
    f.numbers.emplace_back(nth("path drift ", i), &p.drift);
    f.numbers.emplace_back(nth("path streak_pot ", i), &p.streak_pot);
    f.numbers.emplace_back(nth("path actual_percent ", i), &p.actual_percent);
  }
  return f;
}

TEST(TallyBytes, ComeBackWhole) {
  // Each figure its own value, and each series its own length, so that one
  // left out comes back as nothing and two swapped come back swapped.
  PlayTally tally;
  // Three path points, so the path's figures are part of the round trip too.
  tally.path.resize(3);
  const Figures sent = figures_of(tally);
  int64_t next = 1;
  // Counts get 1, 2, 3 and so on. Numbers carry on from there with a quarter added, and series
  // values with a half added, so no two figures share a value.
  for (const auto& [name, n] : sent.counts) *n = next++;
  for (const auto& [name, x] : sent.numbers) *x = static_cast<double>(next++) + 0.25;
  for (const auto& [name, series] : sent.series) {
    // Each series is 1 to 3 long, depending on the running counter. For example, a counter of 100
    // gives a length of 1 + 100 % 3 = 2. Because series of different lengths sit side by side, a
    // swap of two series changes their lengths.
    series->resize(static_cast<std::size_t>(1 + next % 3));
    for (double& b : *series) b = static_cast<double>(next++) + 0.5;
  }

  // An empty optional means the bytes were refused, so the round trip must not give one here.
  std::optional<PlayTally> back = tally_from_bytes(tally_to_bytes(tally));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->path.size(), tally.path.size());
  const Figures came = figures_of(*back);
  // The lists come from the same function over tallies with equal paths, so entry i names the same
  // field in both, and the sent name labels any mismatch.
  for (std::size_t i = 0; i < sent.counts.size(); ++i) {
    EXPECT_EQ(*came.counts[i].second, *sent.counts[i].second) << sent.counts[i].first;
  }
  for (std::size_t i = 0; i < sent.numbers.size(); ++i) {
    EXPECT_EQ(*came.numbers[i].second, *sent.numbers[i].second) << sent.numbers[i].first;
  }
  for (std::size_t i = 0; i < sent.series.size(); ++i) {
    EXPECT_EQ(*came.series[i].second, *sent.series[i].second) << sent.series[i].first;
  }

  // A form cut three bytes short, and bytes that were never a tally, must both be refused rather
  // than read as a partial tally.
  QByteArray cut = tally_to_bytes(tally);
  cut.chop(3);
  EXPECT_FALSE(tally_from_bytes(cut));
  EXPECT_FALSE(tally_from_bytes(QByteArray("not a tally")));
}

class ReportTest : public ::testing::Test {
 protected:
  // Playing 3000 games is the slow part, so the report is built once for the whole suite on two
  // jobs and shared by every test, then deleted in TearDownTestSuite.
  static void SetUpTestSuite() {
    const std::vector<UnitPlan> units = plan_units(3000, 5, kSmallUnit);
    PlaySetup setup;
    setup.strategy = "advice";
    report_ =
        new PlayReport(merge_tallies(describe_run(units, 5, 3000), play_units(units, setup, 2)));
  }
  static void TearDownTestSuite() { delete report_; }
  static PlayReport* report_;
};
PlayReport* ReportTest::report_ = nullptr;

void expect_numbers(const QJsonObject& o, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    // Qt reports every JSON number as a double, integers included, so this checks that each key is
    // present and numeric.
    EXPECT_TRUE(o.value(QLatin1String(key)).isDouble()) << key;
  }
}

TEST_F(ReportTest, TheJsonHasEveryFigureWithItsType) {
  QJsonParseError error;
  const QJsonDocument doc =
      QJsonDocument::fromJson(QByteArray::fromStdString(report_json(*report_)), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  const QJsonObject root = doc.object();
  EXPECT_EQ(root.value(QLatin1String("report")).toString(), QStringLiteral("zorvane-sim play"));
  EXPECT_EQ(root.value(QLatin1String("strategy")).toString(), QStringLiteral("advice"));
  EXPECT_TRUE(root.value(QLatin1String("data_dir")).isNull());
  expect_numbers(root, {"format", "seed", "games", "units", "games_per_unit", "virtual_play_ms",
                        "payout_percent", "hits", "hit_frequency"});
  EXPECT_EQ(root.value(QLatin1String("games")).toInteger(), 3000);
  EXPECT_EQ(root.value(QLatin1String("units")).toInteger(), 5);

  const QJsonObject money = root.value(QLatin1String("money")).toObject();
  expect_numbers(money, {"staked", "paid", "staked_pence", "paid_pence"});
  // The stake is 25p a game, so 3000 games stake 75,000 pence, which is the £750 that
  // payout_percent divides by.
  EXPECT_EQ(money.value(QLatin1String("staked_pence")).toInteger(), 3000 * 25);
  EXPECT_DOUBLE_EQ(root.value(QLatin1String("payout_percent")).toDouble(),
                   100.0 * money.value(QLatin1String("paid")).toDouble() / 750.0);

  const QJsonObject ci = root.value(QLatin1String("confidence_95")).toObject();
  expect_numbers(ci, {"low", "high", "half_width", "batches", "batch_games", "lag1_correlation"});
  EXPECT_LT(ci.value(QLatin1String("low")).toDouble(), ci.value(QLatin1String("high")).toDouble());

  const QJsonArray prizes = root.value(QLatin1String("prizes")).toArray();
  ASSERT_EQ(prizes.size(), 11);
  for (const QJsonValue& p : prizes) {
    expect_numbers(p.toObject(), {"rung", "prize", "paid_as", "line", "streak"});
  }
  // The second rung's prize of 1.6 is paid as 2. This rounding up to whole pounds is what
  // TheSumsAddUp relies on.
  EXPECT_DOUBLE_EQ(prizes.at(1).toObject().value(QLatin1String("prize")).toDouble(), 1.6);
  EXPECT_DOUBLE_EQ(prizes.at(1).toObject().value(QLatin1String("paid_as")).toDouble(), 2);

  expect_numbers(root.value(QLatin1String("holds")).toObject(),
                 {"offered", "taken", "dont_hold_any", "let_em_spin", "i_like_it", "i_like_it_wins",
                  "bad_holds"});
  for (const char* kind : {"plain", "random", "skill"}) {
    expect_numbers(
        root.value(QLatin1String("nudges")).toObject().value(QLatin1String(kind)).toObject(),
        {"awards", "nudges", "wins"});
  }
  for (const char* kind : {"red", "blue", "mixed"}) {
    expect_numbers(
        root.value(QLatin1String("streaks")).toObject().value(QLatin1String(kind)).toObject(),
        {"streaks", "spins", "total"});
  }
  expect_numbers(root.value(QLatin1String("jackpots")).toObject(),
                 {"line", "streak", "repeats_taken", "repeats_declined"});
  expect_numbers(root.value(QLatin1String("streak_repeats")).toObject(), {"taken", "declined"});
  expect_numbers(root.value(QLatin1String("player")).toObject(),
                 {"transfers", "new_games", "messages", "questions"});

  const QJsonArray path = root.value(QLatin1String("path")).toArray();
  ASSERT_GT(path.size(), 2);
  // Path points count games into a unit, so the last one is at 700, one unit's games, and not at
  // the run's 3000.
  EXPECT_EQ(path.first().toObject().value(QLatin1String("games")).toInteger(), 0);
  EXPECT_EQ(path.last().toObject().value(QLatin1String("games")).toInteger(), kSmallUnit);
  for (const QJsonValue& v : path) {
    const QJsonObject p = v.toObject();
    expect_numbers(p, {"games", "machines", "payout_percent", "actual_percent"});
    expect_numbers(p.value(QLatin1String("drift")).toObject(), {"mean", "min", "max"});
    expect_numbers(p.value(QLatin1String("streak_pot")).toObject(), {"mean", "min", "max"});
  }
}

TEST_F(ReportTest, TheSumsAddUp) {
  const PlayTally& t = report_->totals;
  EXPECT_EQ(t.games, 3000);
  EXPECT_EQ(t.staked_pence, 75000);
  // Every prize is paid in whole pounds, so the money paid is whole pounds.
  EXPECT_EQ(t.paid_pence % 100, 0);
  // Rebuilds the money paid from counts. It is £25 for each jackpot repeat taken, plus each rung's
  // paid amount in pence times that rung's line wins and streak prizes. For example, a rung paid
  // as 2 adds 200 pence for each win.
  int64_t prizes = 2500 * t.jackpot_repeats.yes;
  // rung_paid takes rungs from 1, while the count arrays start at 0, hence the rung - 1.
  for (std::size_t rung = 1; rung <= kRungs; ++rung) {
    prizes += static_cast<int64_t>(rung_paid(rung) * 100) *
              (t.line_wins[rung - 1] + t.streak_prizes[rung - 1]);
  }
  EXPECT_EQ(prizes, t.paid_pence);
  EXPECT_LE(t.hits, t.games);
  int64_t spins = 0;
  for (const StreakTally& s : t.streaks) spins += s.spins;
  int64_t streak_prizes = 0;
  for (int64_t n : t.streak_prizes) streak_prizes += n;
  // Each streak spin ends in exactly one streak prize, so the spins of all three streak kinds
  // equal the streak prizes over all rungs.
  EXPECT_EQ(spins, streak_prizes);
}

// Each way gives its line, streak and total share, each with its interval,
// and the ways' pence add up to the money paid.
TEST_F(ReportTest, TheJsonBreaksThePayoutDownByWay) {
  const QJsonObject root =
      QJsonDocument::fromJson(QByteArray::fromStdString(report_json(*report_))).object();
  const QJsonObject ways = root.value(QLatin1String("payout_by_way")).toObject();
  ASSERT_EQ(ways.size(), static_cast<qsizetype>(kLineWays.size()));
  int64_t paid = 0;
  for (const LineWayName& name : kLineWays) {
    SCOPED_TRACE(name.key);
    const QJsonObject way = ways.value(QLatin1String(name.key)).toObject();
    std::array<int64_t, 3> pence{};
    // Each way has a line, a streak and a total share. Each share's percent is its pence over the
    // 75,000 pence staked, so 1,500 pence would be 2 %.
    for (std::size_t part = 0; part < 3; ++part) {
      const char* key = std::array{"line", "streak", "total"}[part];
      const QJsonObject share = way.value(QLatin1String(key)).toObject();
      expect_numbers(share, {"paid", "paid_pence", "percent"});
      expect_numbers(share.value(QLatin1String("confidence_95")).toObject(),
                     {"low", "high", "half_width", "batches"});
      pence[part] = share.value(QLatin1String("paid_pence")).toInteger();
      EXPECT_DOUBLE_EQ(share.value(QLatin1String("percent")).toDouble(),
                       100.0 * static_cast<double>(pence[part]) / 75000.0);
    }
    // Each way's total must be its line plus its streak, and the ways' totals together must be the
    // money paid.
    EXPECT_EQ(pence[0] + pence[1], pence[2]);
    paid += pence[2];
  }
  EXPECT_EQ(
      paid,
      root.value(QLatin1String("money")).toObject().value(QLatin1String("paid_pence")).toInteger());
}

TEST_F(ReportTest, ThePageStandsAlone) {
  const std::string html = report_html(*report_);
  // rfind from position 0 matches only at the start, so the page must begin with the doctype.
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0U);
  EXPECT_EQ(std::count(html.begin(), html.end(), '\0'), 0);
  size_t charts = 0;
  for (size_t at = html.find("<svg"); at != std::string::npos; at = html.find("<svg", at + 1)) {
    ++charts;
  }
  // Exactly five charts in the page.
  EXPECT_EQ(charts, 5U);
  // Nothing is fetched: no scripts, links or images from elsewhere; the only
  // address is the SVG namespace.
  for (const char* outside : {"<script", "<link", "<img", "src=", "href=", "url("}) {
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  }
  std::string stripped = html;
  // Removes every copy of the 26-character SVG namespace, so that any other "http" left afterwards
  // is a real outside address.
  for (size_t at; (at = stripped.find("http://www.w3.org/2000/svg")) != std::string::npos;) {
    stripped.erase(at, 26);
  }
  EXPECT_EQ(stripped.find("http"), std::string::npos);
}

TEST_F(ReportTest, TheTextNamesTheRunAndTheKeyFigures) {
  const std::string text = report_text(*report_);
  for (const char* figure : {"3,000 games, strategy advice, seed 5", "Money staked", "£750.00",
                             "Payout", "95 % confidence", "Hit frequency", "DONT HOLD ANY",
                             "LET 'EM SPIN", "I LIKE IT", "Streaks", "Jackpot repeats"}) {
    EXPECT_NE(text.find(figure), std::string::npos) << figure;
  }
  // The breakdown's last row, all ways together, ends with the money paid.
  const std::string paid = pounds_text(report_->totals.paid_pence);
  // The "all" row is found by its indent. The characters just before the next line break must be
  // the money paid, in the same pounds_text form.
  const std::size_t all = text.find("\n  all ");
  ASSERT_NE(all, std::string::npos);
  EXPECT_EQ(text.substr(text.find('\n', all + 1) - paid.size(), paid.size()), paid);
}

}  // namespace
}  // namespace zorvane::sim
