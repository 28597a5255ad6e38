// The window measured from the outside, each figure beside a reference or
// a target, in one run under an X server (scripts/bench starts Xvfb):
//
//   - start to first painted frame, zorvane against a minimal Qt Widgets
//     program, noted by first_frame_probe loaded into each;
//   - CPU while the booted machine idles with its lamps flashing, over ten
//     seconds;
//   - peak memory, zorvane against the same minimal program;
//   - timing from `zorvane --trace`: the credit line of the boot show, and
//     the 250 transfer ticks of a £25 payout, played for real with keys sent
//     by xdotool on a seed the simulator has found to reach one quickly.
#include <unistd.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

#include "core/idle.h"
#include "core/machine.h"
#include "core/random_source.h"
#include "core/splash.h"
#include "machine/start_up.h"
#include "machine/ticks.h"
#include "sim/play/bots/bot.h"
#include "storage/saved_files.h"

namespace {

using namespace zorvane;

// Every figure line that report writes goes through this shared stdout stream, and report flushes
// it before returning.
QTextStream out(stdout);

// Nanoseconds on CLOCK_MONOTONIC, the same clock and scale that first_frame_probe writes into its
// frame file, so a start time taken here can be subtracted from the probe's note directly.
int64_t monotonic_ns() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void pause_ms(int ms) {
  QThread::msleep(static_cast<unsigned long>(ms));
}

// Takes the vector by value, so sorting leaves the caller's data alone. For an even count it
// returns the upper of the two middle values: {3,1,4,2} sorts to {1,2,3,4} and gives 3. An empty
// vector gives 0, but the callers only pass non-empty ones.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// ---- The seed --------------------------------------------------------------

// A seed on which the plain player, pressing start whenever it can and every
// nudge on the first reel, meets a £25 prize early, before anything whose
// outcome hangs on the moment of a press (a nudge selection, a repeat
// chance) and before the credits run out. The window, given the same seed
// and the same presses, plays the same games.
std::optional<uint64_t> seed_for_a_quick_25() {
  // One Outputs object is shared by every seed tried; each seed gets a fresh SeededRandom and
  // Machine.
  Outputs quiet;
  // Seeds are tried in rising order and the first one that passes is returned.
  for (uint64_t seed = 1; seed < 20000; ++seed) {
    SeededRandom random(seed);
    Machine m(quiet, random);
    Software_Form_Load(m);
    // Timer1 is switched off before Form_Load, so it never fires during the search.
    m.timers.disable(TimerId::Timer1);
    const SavedValues saved = read_saved_files(m);
    Form_Load(m, saved.game, saved.scores);
    std::unique_ptr<sim::Bot> bot = sim::make_bot("plain");
    bool spoilt = false;
    // A seed gets at most 6000 ticks and is dropped on the first tick that spoils it.
    for (int tick = 0; tick < 6000 && !spoilt; ++tick) {
      // At most eight inputs per tick, with no reaction delay, stopping as soon as the bot has
      // nothing to do.
      for (int i = 0; i < 8; ++i) {
        const std::optional<PlayerInput> input = bot->next_input(m);
        if (!input) break;
        perform(m, *input);
      }
      // Runs the next tick, with a bound 60000 ms past the machine's clock.
      run_next_tick(m, m.timers.now() + 60000);
      const Scheduler& t = m.timers;
      if (t.is_enabled(TimerId::skill_nudges) || t.is_enabled(TimerId::pseudo_nudges) ||
          t.is_enabled(TimerId::yes_no) || m.state.credits < 1) {
        spoilt = true;
      }
      // Success is the cash_win timer running while last_win is 25.
      if (t.is_enabled(TimerId::cash_win) && m.state.last_win == 25) return seed;
    }
  }
  // No seed below 20000 qualified. measure_zorvane_run then starts the window without --seed and
  // skips the payout.
  return std::nullopt;
}

// ---- Processes -------------------------------------------------------------

struct Probed {
  // Owned through this struct: stop deletes it and nulls the pointer, so a second stop returns at
  // once.
  QProcess* process = nullptr;
  // Taken just before QProcess::start, so the frame time covers process creation and everything up
  // to the first image call.
  int64_t started_ns = 0;
  QString frame_file;
};

Probed start_probed(const QString& program, const QStringList& arguments, const QString& probe,
                    const QString& frame_file) {
  // Removes any frame file left by an earlier start, because first_frame_ms takes any non-empty
  // first word in the file as the answer.
  QFile::remove(frame_file);
  auto* process = new QProcess;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The preload puts the probe's xcb_put_image and xcb_shm_put_image in front of libxcb's, and the
  // variable on the next line tells the probe where to write.
  env.insert(QStringLiteral("LD_PRELOAD"), probe);
  env.insert(QStringLiteral("ZORVANE_FIRST_FRAME_FILE"), frame_file);
  // The player's own settings stay out of it: a remembered window size or
  // full screen would change what is measured, and a run must not leave one.
  env.insert(QStringLiteral("XDG_CONFIG_HOME"),
             QFileInfo(frame_file).absolutePath() + QStringLiteral("/config"));
  process->setProcessEnvironment(env);
  // The child's stderr shows on this console, while its stdout is discarded so it cannot mix into
  // the report.
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process->setStandardOutputFile(QProcess::nullDevice());
  const int64_t started = monotonic_ns();
  process->start(program, arguments);
  return {process, started, frame_file};
}

// Milliseconds from the start of the process to its first frame.
std::optional<double> first_frame_ms(const Probed& p, int timeout_ms = 30000) {
  // Polls the frame file every 2 ms until the probe has written it or timeout_ms passes.
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < timeout_ms) {
    QFile f(p.frame_file);
    if (f.open(QIODevice::ReadOnly)) {
      // The probe writes "<nanoseconds> <how>", and only the first word is used. An empty first
      // word means the line is not written yet, so polling goes on. A note of 1510000000 ns with
      // started_ns 1500000000 gives 10 ms.
      const QList<QByteArray> words = f.readAll().split(' ');
      if (!words.isEmpty() && !words.first().trimmed().isEmpty()) {
        return static_cast<double>(words.first().trimmed().toLongLong() - p.started_ns) / 1e6;
      }
    }
    pause_ms(2);
  }
  return std::nullopt;
}

// Asks the process to end and waits 10 s; if it is still running, kills it and waits up to 5 s
// more.
void stop(Probed& p) {
  if (!p.process) return;
  p.process->terminate();
  if (!p.process->waitForFinished(10000)) {
    p.process->kill();
    p.process->waitForFinished(5000);
  }
  delete p.process;
  p.process = nullptr;
}

// VmHWM is the resident set's high-water mark, given in kB. The number between the label and its
// unit is returned. It must be read while the process still exists.
std::optional<double> peak_memory_kb(qint64 pid) {
  QFile f(QStringLiteral("/proc/%1/status").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  for (const QByteArray& line : f.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble();
  }
  return std::nullopt;
}

// User and system CPU of a process, in clock ticks.
std::optional<long long> cpu_ticks(qint64 pid) {
  QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray stat = f.readAll();
  // Fields after the command name, which may hold spaces, in brackets.
  const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 13) return std::nullopt;
  // After the closing bracket the first field is the state (field 3 in /proc stat), so utime and
  // stime (fields 14 and 15) sit at indexes 11 and 12.
  return fields[11].toLongLong() + fields[12].toLongLong();
}

// ---- The trace -------------------------------------------------------------

struct TraceEvent {
  // The event's "t" field, which the measures below treat as milliseconds.
  int64_t t = 0;
  QJsonObject event;
};

// Tails the trace file of a running zorvane, remembering in offset_ how many bytes it has already
// consumed.
class TraceFollower {
 public:
  explicit TraceFollower(QString path) : path_(std::move(path)) {}

  // Events written since the last call.
  std::vector<TraceEvent> news() {
    std::vector<TraceEvent> events;
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly)) return events;
    f.seek(offset_);
    const QByteArray bytes = f.readAll();
    // Only complete lines are consumed: whatever follows the last newline is left for the next
    // call. Reading "A\nB\nC" advances offset_ by 4 and yields A and B.
    const qsizetype end = bytes.lastIndexOf('\n');
    if (end < 0) return events;
    offset_ += end + 1;
    for (const QByteArray& line : bytes.left(end).split('\n')) {
      // A line that is not a JSON object gives an empty object and is dropped.
      const QJsonObject e = QJsonDocument::fromJson(line).object();
      if (!e.isEmpty()) events.push_back({e.value(QLatin1String("t")).toInteger(), e});
    }
    return events;
  }

 private:
  QString path_;
  qint64 offset_ = 0;
};

bool is(const TraceEvent& e, const char* ev) {
  return e.event.value(QLatin1String("ev")).toString() == QLatin1String(ev);
}
QString text_of(const TraceEvent& e) {
  return e.event.value(QLatin1String("text")).toString();
}

// ---- Keys ------------------------------------------------------------------

class Keys {
 public:
  // Takes the first visible window titled exactly Zorvane and focuses it, because press sends keys
  // without naming a window. The 200 ms pause follows the focus request.
  bool find_window() {
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--name"), QStringLiteral("^Zorvane$")});
    search.waitForFinished(10000);
    // No match gives empty output, whose first element is empty, so the method reports no window.
    window_ = QString::fromLatin1(search.readAllStandardOutput()).split(QLatin1Char('\n')).first();
    if (window_.isEmpty()) return false;
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), window_});
    pause_ms(200);
    return true;
  }
  void press(const QString& key) {
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
  }

 private:
  QString window_;
};

// ---- The measures ----------------------------------------------------------

struct Figures {
  // A figure left empty counts in report as "not measured", and that counts against the run just
  // like a miss.
  std::optional<double> zorvane_frame_ms;
  std::optional<double> reference_frame_ms;
  std::optional<double> zorvane_memory_kb;
  std::optional<double> reference_memory_kb;
  std::optional<double> idle_cpu_percent;
  std::optional<int64_t> boot_credit_line_ms;
  std::optional<int64_t> payout_ms;
  // Counts every matching display line after the one showing £25.00, up to and including the one
  // showing £0.00.
  int payout_ticks = 0;
  // Reasons a measure was skipped, each added with a leading space and a trailing semicolon.
  QString note;
};

void measure_reference(const QString& reference, const QString& probe, const QString& dir, int runs,
                       Figures& f) {
  std::vector<double> frames;
  std::vector<double> memory;
  // Each run is a fresh start. After the first frame it waits 1.5 s before reading peak memory,
  // then stops the program.
  for (int run = 0; run < runs; ++run) {
    Probed p = start_probed(reference, {}, probe, dir + QStringLiteral("/reference.frame"));
    if (const auto ms = first_frame_ms(p)) frames.push_back(*ms);
    pause_ms(1500);
    if (const auto kb = peak_memory_kb(p.process->processId())) memory.push_back(*kb);
    stop(p);
  }
  if (!frames.empty()) f.reference_frame_ms = median(frames);
  if (!memory.empty()) f.reference_memory_kb = median(memory);
}

void measure_zorvane_start(const QString& zorvane, const QString& probe, const QString& dir,
                           int runs, Figures& f) {
  std::vector<double> frames;
  for (int run = 0; run < runs; ++run) {
    // Each start gets its own data folder, so it does not read files written by the start before
    // it.
    const QString data = dir + QStringLiteral("/start-%1").arg(run);
    QDir().mkpath(data);
    Probed p = start_probed(zorvane, {QStringLiteral("--data-dir"), data}, probe,
                            dir + QStringLiteral("/zorvane.frame"));
    if (const auto ms = first_frame_ms(p)) frames.push_back(*ms);
    stop(p);
  }
  if (!frames.empty()) f.zorvane_frame_ms = median(frames);
}

// Plays the plain player's part by keys, from what the trace shows, until
// the £25 prize has been paid into the bank. The booted machine waits with
// start enabled.
void play_to_the_payout(TraceFollower& trace, Keys& keys, Figures& f) {
  // Start is already enabled on the booted machine, so the first space starts a game.
  keys.press(QStringLiteral("space"));
  static const QRegularExpression slide(
      QStringLiteral("^\u00A3[0-9,]+\\.[0-9]{2}  (\u00A3[0-9,]+\\.[0-9]{2}) *$"));
  // Counts addnudge.wav cues since the last nudgenow.wav; each one becomes a press of key 1.
  int cogs = 0;
  std::optional<int64_t> countdown_from;
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 240000) {
    for (const TraceEvent& e : trace.news()) {
      // Space is pressed whenever start becomes enabled, until the payout countdown has begun.
      if (is(e, "enabled") &&
          e.event.value(QLatin1String("control")).toString() == QLatin1String("start")) {
        if (e.event.value(QLatin1String("value")).toBool() && !countdown_from) {
          keys.press(QStringLiteral("space"));
        }
      } else if (is(e, "sound")) {
        const QString cue = e.event.value(QLatin1String("file")).toString();
        if (cue == QLatin1String("addnudge.wav")) ++cogs;
        if (cue == QLatin1String("nudgenow.wav")) {
          // A nudge that wins ends the phase; the presses after it do nothing.
          for (; cogs > 0; --cogs) keys.press(QStringLiteral("1"));
        }
      } else if (is(e, "display")) {
        // Matches display lines holding two pound amounts separated by two spaces; only the second
        // amount is captured and watched.
        const QRegularExpressionMatch m = slide.match(text_of(e));
        if (!m.hasMatch()) continue;
        // The first line whose second amount is £25.00 marks the start; each later matching line
        // is one transfer tick, and the line showing £0.00 ends the count. The payout time is the
        // trace time between those two lines.
        if (!countdown_from && m.captured(1) == QStringLiteral("\u00A325.00")) {
          // Step 74: the slide reaches the bank and the 40 ms countdown starts.
          countdown_from = e.t;
        } else if (countdown_from) {
          ++f.payout_ticks;
          if (m.captured(1) == QStringLiteral("\u00A30.00")) {
            f.payout_ms = e.t - *countdown_from;
            return;
          }
        }
      }
    }
    pause_ms(20);
  }
  // The loop gives up after 240000 ms, four minutes of wall time.
  f.note += QStringLiteral(" the £25 payout did not come within four minutes;");
}

void measure_zorvane_run(const QString& zorvane, const QString& probe, const QString& dir,
                         int idle_seconds, Figures& f) {
  // The seed search runs in this process before the window starts, so it adds to no measured
  // figure.
  const std::optional<uint64_t> seed = seed_for_a_quick_25();
  const QString data = dir + QStringLiteral("/run");
  QDir().mkpath(data);
  const QString trace_path = dir + QStringLiteral("/zorvane.trace");
  QStringList arguments{QStringLiteral("--data-dir"), data, QStringLiteral("--trace"), trace_path};
  // Without a seed the window still starts, so the boot and idle figures are still taken.
  if (seed) arguments << QStringLiteral("--seed") << QString::number(*seed);
  Probed p = start_probed(zorvane, arguments, probe, dir + QStringLiteral("/run.frame"));
  TraceFollower trace(trace_path);

  QElapsedTimer waited;
  waited.start();
  bool booted = false;
  // Matches £0.00, seventeen spaces, then 20. The trace time of the first such line becomes the
  // boot credit line figure.
  static const QRegularExpression credit_line(QStringLiteral("^\u00A30\\.00 {17}20 *$"));
  while (!booted && waited.elapsed() < 60000) {
    for (const TraceEvent& e : trace.news()) {
      if (is(e, "display") && credit_line.match(text_of(e)).hasMatch()) {
        f.boot_credit_line_ms = e.t;
        booted = true;
      }
    }
    pause_ms(20);
  }
  if (!booted) {
    f.note += QStringLiteral(" the boot never showed its credit line;");
    stop(p);
    return;
  }
  // Let the first flashes settle, then idle.
  pause_ms(1000);
  const qint64 pid = p.process->processId();
  // CPU ticks before and after the idle wait, divided by the tick rate and the elapsed seconds,
  // give percent of one core. For example, 20 ticks at 100 per second over 10 s is 0.2 s of CPU,
  // which is 2 %.
  const std::optional<long long> before = cpu_ticks(pid);
  const int64_t idle_from = monotonic_ns();
  pause_ms(idle_seconds * 1000);
  const std::optional<long long> after = cpu_ticks(pid);
  const double seconds = static_cast<double>(monotonic_ns() - idle_from) / 1e9;
  if (before && after) {
    f.idle_cpu_percent = static_cast<double>(*after - *before) /
                         static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds * 100;
  }

  Keys keys;
  if (!seed) {
    f.note += QStringLiteral(" no seed reaches a £25 prize early;");
  } else if (!keys.find_window()) {
    f.note += QStringLiteral(" xdotool found no Zorvane window to send keys to;");
  } else {
    play_to_the_payout(trace, keys, f);
  }
  // Peak memory is read after the payout attempt, while the process is still running.
  f.zorvane_memory_kb = peak_memory_kb(pid);
  stop(p);
}

// 12.345 with " ms" and 2 decimals prints "12.35 ms"; an empty value prints "-".
QString figure(std::optional<double> v, const char* unit, int decimals = 0) {
  return v ? QString::number(*v, 'f', decimals) + QLatin1String(unit) : QStringLiteral("-");
}

// One line per bar: the figures, the bar and whether it is met.
int report(const Figures& f) {
  int missed = 0;
  // A bar with no value increments missed just as a failed bar does, but prints "not measured".
  const auto verdict = [&missed](std::optional<bool> met) {
    if (!met) {
      ++missed;
      return QStringLiteral("not measured");
    }
    if (!*met) ++missed;
    return *met ? QStringLiteral("met") : QStringLiteral("MISSED");
  };
  std::optional<double> frame_ratio;
  if (f.zorvane_frame_ms && f.reference_frame_ms) {
    frame_ratio = *f.zorvane_frame_ms / *f.reference_frame_ms;
  }
  out << "first frame        zorvane " << figure(f.zorvane_frame_ms, " ms") << ", reference "
      << figure(f.reference_frame_ms, " ms") << ", ratio " << figure(frame_ratio, "", 2)
      << " (at most 1.2): "
      << verdict(frame_ratio ? std::optional<bool>(*frame_ratio <= 1.2) : std::nullopt) << '\n';
  out << "idle CPU           " << figure(f.idle_cpu_percent, " %", 2)
      << " of one core over the idle seconds (under 2 %): "
      << verdict(f.idle_cpu_percent ? std::optional<bool>(*f.idle_cpu_percent < 2) : std::nullopt)
      << '\n';
  std::optional<double> memory_ratio;
  if (f.zorvane_memory_kb && f.reference_memory_kb) {
    memory_ratio = *f.zorvane_memory_kb / *f.reference_memory_kb;
  }
  out << "peak memory        zorvane " << figure(f.zorvane_memory_kb, " kB") << ", reference "
      << figure(f.reference_memory_kb, " kB") << ", ratio " << figure(memory_ratio, "", 2)
      << " (at most 1.5): "
      << verdict(memory_ratio ? std::optional<bool>(*memory_ratio <= 1.5) : std::nullopt) << '\n';
  std::optional<double> boot_error;
  // Percent off 12150 ms, since 121.5 ms is 1 %. A line at 12271 ms is 121 ms away, which is about
  // 1.00 % and still within the bar.
  if (f.boot_credit_line_ms) boot_error = std::abs(*f.boot_credit_line_ms - 12150) / 121.5;
  out << "boot credit line   at "
      << figure(
             f.boot_credit_line_ms ? std::optional<double>(*f.boot_credit_line_ms) : std::nullopt,
             " ms")
      << " for 12150 ms, off by " << figure(boot_error, " %", 2) << " (within 1 %): "
      << verdict(boot_error ? std::optional<bool>(*boot_error <= 1) : std::nullopt) << '\n';
  std::optional<double> payout_error;
  // Percent off 10000 ms, with 100 ms per percent. The bar also needs exactly 250 ticks: 10150 ms
  // is 1.5 % off and is met only if 250 ticks were counted.
  if (f.payout_ms) payout_error = std::abs(static_cast<double>(*f.payout_ms) - 10000) / 100;
  out << "£25 payout         " << f.payout_ticks << " transfer ticks in "
      << figure(
             f.payout_ms ? std::optional<double>(static_cast<double>(*f.payout_ms)) : std::nullopt,
             " ms")
      << " for 10000 ms, off by " << figure(payout_error, " %", 2) << " (within 2 %): "
      << verdict(payout_error ? std::optional<bool>(*payout_error <= 2 && f.payout_ticks == 250)
                              : std::nullopt)
      << '\n';
  if (!f.note.isEmpty()) out << "note:" << f.note << '\n';
  out.flush();
  return missed;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Measures the Zorvane window; run it under X."));
  parser.addHelpOption();
  const QCommandLineOption zorvane({QStringLiteral("zorvane")}, QStringLiteral("The program."),
                                   QStringLiteral("PATH"));
  const QCommandLineOption reference({QStringLiteral("reference")},
                                     QStringLiteral("The minimal Qt Widgets program."),
                                     QStringLiteral("PATH"));
  const QCommandLineOption probe({QStringLiteral("probe")},
                                 QStringLiteral("The first-frame probe library."),
                                 QStringLiteral("PATH"));
  const QCommandLineOption runs({QStringLiteral("runs")},
                                QStringLiteral("Starts of each program to take the median of."),
                                QStringLiteral("N"), QStringLiteral("5"));
  const QCommandLineOption keep({QStringLiteral("keep")},
                                QStringLiteral("Keep the traces and data folders in DIR."),
                                QStringLiteral("DIR"));
  const QCommandLineOption idle({QStringLiteral("idle-seconds")},
                                QStringLiteral("How long to watch the idle machine."),
                                QStringLiteral("S"), QStringLiteral("10"));
  parser.addOptions({zorvane, reference, probe, runs, idle, keep});
  parser.process(app);
  if (!parser.isSet(zorvane) || !parser.isSet(reference) || !parser.isSet(probe)) {
    QTextStream(stderr) << "window_bench: --zorvane, --reference and --probe are required\n";
    return 2;
  }
  QTemporaryDir scratch;
  // With --keep, the traces and data folders stay in DIR. Otherwise they go in scratch, a
  // temporary folder removed when it goes out of scope.
  const QString dir = parser.isSet(keep) ? parser.value(keep) : scratch.path();
  QDir().mkpath(dir);
  Figures f;
  // Made absolute so the loader treats the LD_PRELOAD value as a path, not a bare name to search
  // for.
  const QString probe_path = QFileInfo(parser.value(probe)).absoluteFilePath();
  measure_reference(parser.value(reference), probe_path, dir, parser.value(runs).toInt(), f);
  measure_zorvane_start(parser.value(zorvane), probe_path, dir, parser.value(runs).toInt(), f);
  // The long run comes last; the window must stay open through the idle watch and the key presses,
  // and it is stopped at the end.
  measure_zorvane_run(parser.value(zorvane), probe_path, dir, parser.value(idle).toInt(), f);
  // A bar missed or not measured fails the run, so scripts/bench can say so.
  return report(f) == 0 ? 0 : 1;
}
