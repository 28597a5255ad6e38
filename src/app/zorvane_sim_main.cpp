/*
 * Runs the command-line simulator. It reads the first argument as a command and hands the whole
 * argument list to the script, play or replay runner, with the program name first and the command
 * second. The runner's return value becomes the exit status, and usage errors go to standard error
 * with status 2. When built with MPI and started by mpirun, an MPI session is opened before Qt
 * reads the arguments, and its group is passed to the play runner.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include "sim/play/play_command.h"
#include "sim/replay.h"
#include "sim/script_command.h"
#include "storage/shipped_files.h"
#ifdef ZORVANE_MPI
#include <optional>

#include "sim/mpi/mpi_group.h"
#endif

namespace {

int fail_usage(const QString& message) {
  QTextStream(stderr) << "zorvane-sim: " << message << '\n';
  return 2;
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
  // The parser counts the command word as a positional argument too: for "zorvane-sim replay rec"
  // the list is ["replay", "rec"], so the folder sits at index 1.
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
  // The session is handed the addresses of argc and argv, so it is made before QCoreApplication
  // reads them.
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
  // With no command, the usage goes to standard error with status 2; asked for help, it goes to
  // standard output with status 0.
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
  // Taking the command out and putting it back at index 1 leaves each runner a list shaped as the
  // program's own arguments.
  const QString command = rest.takeAt(1);
  if (command == QLatin1String("script")) {
    rest.insert(1, command);
    return zorvane::sim::run_script(rest, QStringLiteral(ZORVANE_INSTALLED_FILES));
  }
  if (command == QLatin1String("replay")) {
    rest.insert(1, command);
    return run_replay(rest);
  }
  if (command == QLatin1String("play")) {
    rest.insert(1, command);
#ifdef ZORVANE_MPI
    // Only a run under mpirun hands the play runner the MPI group; otherwise it is called without
    // one.
    if (mpi) return zorvane::sim::run_play(rest, mpi->group());
#endif
    return zorvane::sim::run_play(rest);
  }
  return fail_usage(QStringLiteral("unknown command %1\n").arg(command) + usage);
}
