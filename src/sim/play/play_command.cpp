/*
 * Runs the play command. It reads and checks the options, readies a --keep folder and the saved
 * books, and plays the planned units across the group's processes and threads while a bar shows
 * progress. It then keeps the moments found and writes the text, JSON and HTML reports, with a
 * closing speed line. Usage errors exit with 2 and run failures with 1, both told on standard
 * error. The --keep folder and report files are readied before the first game, so a bad path fails
 * at once rather than after the run.
 */
#include "sim/play/play_command.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>
#include <chrono>
#include <cstdio>
#include <future>
#include <iostream>
#include <memory>
#include <thread>

#include "sim/play/bots/bot.h"
#include "sim/play/moments/keep_folder.h"
#include "sim/play/moments/kept_moments.h"
#include "sim/play/play_runner.h"
#include "sim/play/reports/figures.h"
#include "sim/play/reports/play_report.h"
#include "sim/play/reports/progress_bar.h"
#include "sim/play/reports/report_file.h"
#include "sim/play/reports/report_forms.h"
#include "sim/play/soak/rule_checker.h"
#include "storage/game_file.h"
#include "storage/high_score_file.h"
#include "storage/saved_file_reader.h"
#include "storage/storage.h"
#include "trace/launch_basics.h"

namespace zorvane::sim {

namespace {

// Each unit of kGamesPerUnit games keeps about 10 KB of figures (mostly
// the points of its charts) until the report is made, so this many games
// need about 1 GB; more would fail far into the run for want of memory.
constexpr int64_t kMostGames = 10'000'000'000;
// The most threads --jobs accepts; read_options refuses anything above it.
constexpr int kMostJobs = 1024;

// Reports a mistake in how the command was called, returning 2 as the exit code the caller passes
// on.
int fail_usage(const QString& message) {
  QTextStream(stderr) << "zorvane-sim play: " << message << '\n';
  return 2;
}

// Reports a failure while running, with exit code 1, so it can be told apart from a usage error.
int fail_run(const QString& message) {
  QTextStream(stderr) << "zorvane-sim play: " << message << '\n';
  return 1;
}

// The checked options. An empty path means the option was not given, and a json_path of "-" sends
// JSON to standard output.
struct Options {
  int64_t games = 0;
  QString strategy = QStringLiteral("plain");
  uint64_t seed = 0;
  int jobs = 1;
  QString data_dir;
  QString json_path;
  QString html_path;
  // Opened before the first game; not when JSON goes to standard output.
  std::unique_ptr<ReportFile> json_file;
  std::unique_ptr<ReportFile> html_file;
  bool check_invariants = false;
  QString keep_dir;
  bool replace = false;
};

// A saved file of the data folder, read and never written; nothing when it
// is not there, so the machines start fresh as the window would.
std::optional<QByteArray> read_saved(const QString& dir, SavedFile file, QString& error) {
  const QString path = QDir(dir).filePath(saved_file_name(file));
  StoredBytes stored = read_saved_file(path);
  // Only a missing file is silent. An unreadable path, or one that is not a file, sets error and
  // yields nothing; the caller checks error after each call.
  switch (stored.status) {
    case StoredBytes::Status::missing:
      return std::nullopt;
    case StoredBytes::Status::unreadable:
    case StoredBytes::Status::not_a_file:
      error = QStringLiteral("cannot read %1: %2").arg(path, stored.error);
      return std::nullopt;
    case StoredBytes::Status::present:
      break;
  }
  return std::move(stored.bytes);
}

// A damaged file makes every machine start fresh and put up a message; say
// so once here instead.
void warn_if_damaged(const PlaySetup& setup) {
  // Parsed here only to warn; the bytes handed to the machines stay as read.
  if (setup.game_file) {
    const Parsed<GameData> game = parse_game_file(*setup.game_file);
    if (!game.ok()) {
      QTextStream(stderr) << "zorvane-sim play: game.dat is damaged (" << game.damage.reason
                          << "); the machines start with fresh books\n";
    }
  }
  if (setup.score_file && !parse_high_score_file(*setup.score_file).ok()) {
    QTextStream(stderr) << "zorvane-sim play: hscore.dat is damaged; the machines start with an "
                           "empty table\n";
  }
}

// Returns the options, or the exit code to leave with: 2 for a usage error and 0 after --help, so
// run_play returns either at once without playing. Checks run in order and stop at the first that
// fails.
std::variant<Options, int> read_options(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Plays paid games at full speed with a player bot and reports the books."));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("play"), QStringLiteral("The command."));
  const QCommandLineOption games({QStringLiteral("games")},
                                 QStringLiteral("Play N paid games (required)."),
                                 QStringLiteral("N"));
  const QCommandLineOption strategy({QStringLiteral("strategy")},
                                    QStringLiteral("The player: plain (default) or advice."),
                                    QStringLiteral("NAME"));
  const QCommandLineOption seed({QStringLiteral("seed")},
                                QStringLiteral("Seed the machines with S, S+1, ... (default: the "
                                               "clock; the report names it)."),
                                QStringLiteral("S"));
  const QCommandLineOption jobs({QStringLiteral("jobs")},
                                QStringLiteral("Play on J threads (default: one per processor)."),
                                QStringLiteral("J"));
  const QCommandLineOption fresh({QStringLiteral("fresh")},
                                 QStringLiteral("Start every machine with fresh books (default)."));
  const QCommandLineOption data_dir(
      {QStringLiteral("data-dir")},
      QStringLiteral("Start every machine from the books in DIR (read, never written)."),
      QStringLiteral("DIR"));
  const QCommandLineOption json({QStringLiteral("json")},
                                QStringLiteral("Write every figure as JSON to FILE, or to standard "
                                               "output for -."),
                                QStringLiteral("FILE"));
  const QCommandLineOption report({QStringLiteral("report")},
                                  QStringLiteral("Write a page with tables and charts to FILE."),
                                  QStringLiteral("FILE.html"));
  const QCommandLineOption check_invariants(
      {QStringLiteral("check-invariants")},
      QStringLiteral("After every input and tick, check the machine's counters, numbers and "
                     "books; stop at the first rule broken."));
  const QCommandLineOption keep(
      {QStringLiteral("keep")},
      QStringLiteral("Keep recordings of the moments worth watching in DIR: the biggest single "
                     "payout, the longest streak, chain of repeat chances and wait between two "
                     "paid games, and the first rule broken. A DIR that holds the moments of "
                     "an earlier run is refused."),
      QStringLiteral("DIR"));
  const QCommandLineOption replace(
      {QStringLiteral("replace")},
      QStringLiteral("With --keep: replace the moments an earlier run kept in DIR."));
  for (const QCommandLineOption& o : {games, strategy, seed, jobs, fresh, data_dir, json, report,
                                      check_invariants, keep, replace}) {
    parser.addOption(o);
  }
  if (!parser.parse(arguments)) return fail_usage(parser.errorText());
  // Help prints to standard output and ends with exit code 0.
  if (parser.isSet(QStringLiteral("help"))) {
    QTextStream(stdout) << parser.helpText();
    return 0;
  }
  // The command's own name is the one positional argument allowed; anything more, or none at all,
  // is refused.
  if (parser.positionalArguments() != QStringList{QStringLiteral("play")}) {
    return fail_usage(QStringLiteral("takes no arguments besides its options"));
  }

  Options o;
  if (!parser.isSet(games)) return fail_usage(QStringLiteral("--games N is required"));
  bool ok = false;
  // toLongLong fails on non-numbers and overflow, leaving ok false; with the range check this
  // turns away 0, -5 or 1e3.
  o.games = parser.value(games).toLongLong(&ok);
  if (!ok || o.games < 1 || o.games > kMostGames) {
    return fail_usage(QStringLiteral("--games takes a whole number from 1 to %1")
                          .arg(QString::fromStdString(grouped(kMostGames))));
  }
  if (parser.isSet(strategy)) o.strategy = parser.value(strategy);
  const QByteArray name = o.strategy.toUtf8();
  // A name is accepted only if make_bot can build a bot for it; the result is used only as that
  // test.
  if (!make_bot(std::string_view(name.constData(), static_cast<std::size_t>(name.size())))) {
    return fail_usage(QStringLiteral("unknown strategy %1 (plain or advice)").arg(o.strategy));
  }
  if (parser.isSet(seed)) {
    o.seed = parser.value(seed).toULongLong(&ok);
    if (!ok) return fail_usage(QStringLiteral("--seed takes a whole number from 0"));
  } else {
    // Without --seed a seed is taken from the clock.
    o.seed = trace::clock_seed();
  }
  // hardware_concurrency may return 0 when unknown, so the default is at least one thread; an
  // explicit --jobs replaces it.
  o.jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  if (parser.isSet(jobs)) {
    o.jobs = parser.value(jobs).toInt(&ok);
    if (!ok || o.jobs < 1 || o.jobs > kMostJobs) {
      return fail_usage(QStringLiteral("--jobs takes a whole number from 1 to %1").arg(kMostJobs));
    }
  }
  // --fresh is already the default; it is only checked against --data-dir.
  if (parser.isSet(fresh) && parser.isSet(data_dir)) {
    return fail_usage(QStringLiteral("--fresh and --data-dir exclude each other"));
  }
  if (parser.isSet(data_dir)) {
    o.data_dir = parser.value(data_dir);
    // An empty name would quietly mean the current folder.
    if (o.data_dir.isEmpty()) return fail_usage(QStringLiteral("--data-dir needs a DIR"));
    // The folder must exist now; its files are read later, in run_play.
    if (!QDir(o.data_dir).exists()) {
      return fail_usage(QStringLiteral("no folder %1").arg(o.data_dir));
    }
  }
  o.json_path = parser.value(json);
  o.html_path = parser.value(report);
  // A set option with an empty value means an empty FILE was given, which is refused.
  if (parser.isSet(json) && o.json_path.isEmpty()) {
    return fail_usage(QStringLiteral("--json needs a FILE or -"));
  }
  // Standard output has the text report; the page needs a file of its own.
  if (parser.isSet(report) && (o.html_path.isEmpty() || o.html_path == QLatin1String("-"))) {
    return fail_usage(QStringLiteral("--report needs a FILE.html to write the page to"));
  }
  // Opens each report file before any game is played, so an unwritable path stops the command at
  // once with code 2. A "-" JSON path is left unopened, as it goes to standard output, and the
  // report path cannot be "-" after the check above.
  for (auto [path, file] :
       {std::pair{&o.json_path, &o.json_file}, std::pair{&o.html_path, &o.html_file}}) {
    if (path->isEmpty() || *path == QLatin1String("-")) continue;
    *file = std::make_unique<ReportFile>();
    if (const std::optional<QString> error = (*file)->open(*path)) return fail_usage(*error);
  }
  o.check_invariants = parser.isSet(check_invariants);
  if (parser.isSet(keep)) {
    o.keep_dir = parser.value(keep);
    if (o.keep_dir.isEmpty()) return fail_usage(QStringLiteral("--keep needs a DIR"));
  }
  o.replace = parser.isSet(replace);
  // --replace alone would have nothing to replace.
  if (o.replace && !parser.isSet(keep))
    return fail_usage(QStringLiteral("--replace goes with --keep"));
  return o;
}

// Plays while the bar shows how far the games have got.
std::vector<PlayTally> play_with_progress(const PlayGroup& group,
                                          const std::vector<UnitPlan>& units,
                                          const PlaySetup& setup, int jobs, int64_t games) {
  // Counts finished games across the play threads; the bar reads it with relaxed loads, as it only
  // shows progress.
  std::atomic<int64_t> done{0};
  // The bar's total is one process's share of the games, rounded up: 10 games over 3 processes
  // gives 4.
  ProgressBar bar(group.size > 1 ? (games + group.size - 1) / group.size : games);
  auto result =
      std::async(std::launch::async, [&] { return group.play(units, setup, jobs, &done); });
  while (result.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready) {
    if (group.rank == 0) bar.show(done.load(std::memory_order_relaxed));
  }
  bar.finish();
  return result.get();
}

}  // namespace

// A group of one process, at rank 0, that plays every unit itself on its threads.
PlayGroup this_process() {
  return {0, 1,
          [](const std::vector<UnitPlan>& units, const PlaySetup& setup, int jobs,
             std::atomic<int64_t>* progress) { return play_units(units, setup, jobs, progress); }};
}

// Returns the process exit code: 0 on success, 1 for a failed run, 2 for bad usage, or whatever
// read_options returned.
int run_play(const QStringList& arguments, const PlayGroup& group) {
  std::variant<Options, int> read = read_options(arguments);
  if (const int* code = std::get_if<int>(&read)) return *code;
  Options& o = std::get<Options>(read);

  // The best moments are picked across the machines of one process; the
  // ranks of mpirun would each see only their own.
  if (!o.keep_dir.isEmpty() && group.size > 1) {
    return fail_usage(QStringLiteral("--keep runs in one process: start it without mpirun"));
  }
  // Room for the moments, held until they are written.
  trace::DiscRoom keep_room;
  if (!o.keep_dir.isEmpty()) {
    std::variant<trace::DiscRoom, QString> prepared = prepare_keep_folder(o.keep_dir, o.replace);
    // A refusal from prepare_keep_folder, such as a folder holding an earlier run's moments
    // without --replace, counts as a usage error.
    if (const QString* error = std::get_if<QString>(&prepared)) return fail_usage(*error);
    keep_room = std::move(std::get<trace::DiscRoom>(prepared));
  }
  KeptMoments kept;
  PlaySetup setup;
  setup.strategy = o.strategy.toStdString();
  setup.check_invariants = o.check_invariants;
  // setup.keep is set only with --keep; kept is filled by the machines while they play.
  if (!o.keep_dir.isEmpty()) setup.keep = &kept;
  if (!o.data_dir.isEmpty()) {
    // One error string serves both reads: any failure returns before the next read, so it is empty
    // going in.
    QString error;
    setup.game_file = read_saved(o.data_dir, SavedFile::game, error);
    if (!error.isEmpty()) return fail_run(error);
    setup.score_file = read_saved(o.data_dir, SavedFile::high_scores, error);
    if (!error.isEmpty()) return fail_run(error);
    // Only rank 0 warns, so a damaged file is told once, not once per process.
    if (group.rank == 0) warn_if_damaged(setup);
  }

  const std::vector<UnitPlan> units = plan_units(o.games, o.seed);
  const auto started = std::chrono::steady_clock::now();
  std::vector<PlayTally> tallies;
  // keep_run holds references to units and setup, which outlive every use of it below in this
  // function.
  const KeepRun keep_run{o.keep_dir, o.strategy, o.seed, units, setup, o.jobs};
  try {
    tallies = play_with_progress(group, units, setup, o.jobs, o.games);
  } catch (const BrokenInvariant& e) {
    // Only the broken rule is kept: the machines after it may not all
    // have played.
    if (!o.keep_dir.isEmpty()) {
      // The disc room held since before the first game is let go just before the moments are
      // written, so they can use it.
      keep_room.release();
      // A failure to keep the broken rule is only printed; the exit still reports the broken rule
      // itself, with code 1.
      if (const std::optional<QString> error = keep_moments(keep_run, kept, kBrokenRuleOnly)) {
        QTextStream(stderr) << "zorvane-sim play: " << *error << '\n';
      }
    }
    return fail_run(QString::fromStdString(e.what()));
  } catch (const StuckMachine& e) {
    return fail_run(QString::fromStdString(e.what()));
  }
  // Other ranks stop here; rank 0 alone keeps moments and writes the reports.
  if (group.rank != 0) return 0;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (!o.keep_dir.isEmpty()) {
    // A sound run under the check says that no rule broke.
    const std::span<const Moment> moments =
        o.check_invariants ? std::span<const Moment>(kEveryMoment) : kFigureMomentList;
    keep_room.release();
    // A failure to write the moments fails the run before any report is printed.
    if (const std::optional<QString> error = keep_moments(keep_run, kept, moments)) {
      return fail_run(*error);
    }
  }

  // The data folder is named by its absolute path, or left empty for fresh books.
  const RunDescription run{o.strategy,
                           o.seed,
                           o.games,
                           static_cast<int64_t>(units.size()),
                           kGamesPerUnit,
                           units.front().batch_games,
                           o.data_dir.isEmpty() ? QString() : QDir(o.data_dir).absolutePath()};
  const PlayReport report = merge_tallies(run, tallies);

  // JSON on standard output takes the place of the text report there; otherwise the text goes out,
  // and the JSON, if asked for, goes to its file.
  if (o.json_path == QLatin1String("-")) {
    std::cout << report_json(report) << std::flush;
  } else {
    std::cout << report_text(report) << std::flush;
    if (o.json_file) {
      if (const std::optional<QString> error = o.json_file->put(report_json(report))) {
        return fail_run(*error);
      }
    }
  }
  // The page is written after the text and JSON, and a failure there still exits with 1.
  if (o.html_file) {
    if (const std::optional<QString> error = o.html_file->put(report_html(report))) {
      return fail_run(*error);
    }
  }
  // The speed divides total games by elapsed seconds, floored at 1e-9 so that a zero time cannot
  // divide by zero: 1,000,000 games in 2.00 s gives 500000 a second before grouping.
  std::fprintf(stderr, "zorvane-sim play: %s games in %.2f s, %s a second on %d %s x %d %s\n",
               grouped(report.totals.games).c_str(), seconds,
               grouped(static_cast<int64_t>(static_cast<double>(report.totals.games) /
                                            std::max(seconds, 1e-9)))
                   .c_str(),
               group.size, group.size == 1 ? "process" : "processes", o.jobs,
               o.jobs == 1 ? "thread" : "threads");
  return 0;
}

}  // namespace zorvane::sim
