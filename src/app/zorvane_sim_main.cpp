#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <iostream>

#include "core/data_folder.h"
#include "core/shipped_files.h"
#include "money/currency.h"
#include "sim/play/play_command.h"
#include "sim/replay.h"
#include "sim/script_runner.h"
#ifdef ZORVANE_MPI
#include <optional>

#include "sim/mpi/mpi_group.h"
#endif

namespace {

int fail_usage(const QString& message) {
  QTextStream(stderr) << "zorvane-sim: " << message << '\n';
  return 2;
}

int run_script(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Runs a Zorvane script in virtual time."));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("script"), QStringLiteral("The script file to run."));
  const QCommandLineOption trace(
      {QStringLiteral("trace")},
      QStringLiteral("Write the trace to FILE, or to standard output for -."),
      QStringLiteral("FILE"));
  const QCommandLineOption seed(
      {QStringLiteral("seed")},
      QStringLiteral("Seed the random generator with N (default: the clock)."),
      QStringLiteral("N"));
  const QCommandLineOption data_dir({QStringLiteral("data-dir")},
                                    QStringLiteral("Keep game.dat and hscore.dat in DIR."),
                                    QStringLiteral("DIR"));
  const QCommandLineOption locale(
      {QStringLiteral("locale")},
      QStringLiteral("Show money in the currency format of NAME (en_GB)."), QStringLiteral("NAME"));
  parser.addOption(trace);
  parser.addOption(seed);
  parser.addOption(data_dir);
  parser.addOption(locale);
  if (!parser.parse(arguments)) return fail_usage(parser.errorText());
  if (parser.isSet(QStringLiteral("help"))) {
    QTextStream(stdout) << parser.helpText();
    return 0;
  }
  const QStringList positional = parser.positionalArguments();
  if (positional.size() != 2) return fail_usage(QStringLiteral("script needs exactly one FILE"));

  zorvane::sim::ScriptOptions options;
  // Installed, the program's folder belongs to the system: the files go to
  // the per-user folder even when root could write beside the program.
  const QString program_dir = QCoreApplication::applicationDirPath();
  const zorvane::ShippedFiles shipped =
      zorvane::locate_shipped_files(program_dir, QStringLiteral(ZORVANE_INSTALLED_FILES));
  options.program_dir = shipped.folder;
  if (parser.isSet(seed)) {
    bool ok = false;
    options.seed = parser.value(seed).toULongLong(&ok);
    if (!ok) return fail_usage(QStringLiteral("--seed takes a whole number from 0"));
  } else {
    options.seed =
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }

  if (parser.isSet(locale)) {
    const QString name = parser.value(locale);
    const QLocale chosen(name);
    // An unknown name comes back as the C locale; say so instead of quietly
    // showing pounds.
    if (chosen == QLocale::c() && name != QLatin1String("C") && name != QLatin1String("POSIX")) {
      return fail_usage(QStringLiteral("unknown locale %1").arg(name));
    }
  }
  options.locale = zorvane::money_locale(parser.value(locale));

  QFile file(positional.at(1));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return fail_usage(
        QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
  }
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));

  // An empty name would quietly fall through to the next place the files
  // may live; the window refuses it too.
  if (parser.isSet(data_dir) && parser.value(data_dir).isEmpty()) {
    return fail_usage(QStringLiteral("--data-dir needs a DIR"));
  }
  const zorvane::DataFolder folder = zorvane::resolve_data_folder(
      {parser.value(data_dir), qEnvironmentVariable("ZORVANE_DATA_DIR"),
       shipped.installed ? QString() : program_dir,
       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)});
  if (!folder.ok()) return fail_usage(folder.error);
  options.data_dir = folder.path;
  options.script_dir = QFileInfo(positional.at(1)).absolutePath();

  std::ofstream trace_file;
  std::ostream* trace_stream = nullptr;
  if (parser.isSet(trace)) {
    const QString path = parser.value(trace);
    if (path == QLatin1String("-")) {
      trace_stream = &std::cout;
    } else {
      trace_file.open(QFile::encodeName(path).toStdString(), std::ios::out | std::ios::trunc);
      if (!trace_file) {
        return fail_usage(
            QStringLiteral("cannot write the trace to %1: %2").arg(path, qt_error_string(errno)));
      }
      trace_stream = &trace_file;
    }
  }

  zorvane::sim::ScriptRunner runner(options, trace_stream);
  for (const QString& left : runner.left_over()) {
    QTextStream(stderr) << "zorvane-sim: cannot remove the unfinished save " << left << '\n';
  }
  const int code = runner.run(lines);
  if (trace_stream) trace_stream->flush();
  if (code != 0) QTextStream(stderr) << runner.error() << '\n';
  return code;
}

int run_replay(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Replays a recording in virtual time and checks it tick by tick."));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The recording's folder."));
  if (!parser.parse(arguments)) return fail_usage(parser.errorText());
  if (parser.isSet(QStringLiteral("help"))) {
    QTextStream(stdout) << parser.helpText();
    return 0;
  }
  const QStringList positional = parser.positionalArguments();
  if (positional.size() != 2) return fail_usage(QStringLiteral("replay needs exactly one DIR"));
  const zorvane::ShippedFiles shipped = zorvane::locate_shipped_files(
      QCoreApplication::applicationDirPath(), QStringLiteral(ZORVANE_INSTALLED_FILES));
  const zorvane::sim::ReplayOutcome outcome =
      zorvane::sim::replay_recording(positional.at(1), shipped.folder);
  QTextStream(outcome.code == 0 ? stdout : stderr)
      << "zorvane-sim replay: " << outcome.message << '\n';
  return outcome.code;
}

}  // namespace

int main(int argc, char* argv[]) {
#ifdef ZORVANE_MPI
  // Under mpirun every rank runs this program; MPI lives as long as main.
  std::optional<zorvane::sim::MpiSession> mpi;
  if (zorvane::sim::launched_by_mpirun()) mpi.emplace(&argc, &argv);
#endif
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("zorvane-sim"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZORVANE_VERSION));
  const QStringList arguments = QCoreApplication::arguments();
  const QString usage = QStringLiteral(
      "usage: zorvane-sim script FILE [--data-dir DIR] [--seed N] [--trace OUT|-] "
      "[--locale NAME]\n"
      "       zorvane-sim play --games N [--strategy NAME] [--seed S] [--jobs J] "
      "[--fresh | --data-dir DIR] [--json FILE|-] [--report FILE.html] [--check-invariants] "
      "[--keep DIR [--replace]]\n"
      "       zorvane-sim replay DIR\n");
  if (arguments.size() < 2 || arguments.at(1) == QLatin1String("--help") ||
      arguments.at(1) == QLatin1String("-h")) {
    QTextStream(arguments.size() < 2 ? stderr : stdout) << usage;
    return arguments.size() < 2 ? 2 : 0;
  }
  if (arguments.at(1) == QLatin1String("--version")) {
    QTextStream(stdout) << "zorvane-sim " << ZORVANE_VERSION << '\n';
    return 0;
  }
  QStringList rest = arguments;
  const QString command = rest.takeAt(1);
  if (command == QLatin1String("script")) {
    rest.insert(1, command);
    return run_script(rest);
  }
  if (command == QLatin1String("replay")) {
    rest.insert(1, command);
    return run_replay(rest);
  }
  if (command == QLatin1String("play")) {
    rest.insert(1, command);
#ifdef ZORVANE_MPI
    if (mpi) return zorvane::sim::run_play(rest, mpi->group());
#endif
    return zorvane::sim::run_play(rest);
  }
  return fail_usage(QStringLiteral("unknown command %1\n").arg(command) + usage);
}
