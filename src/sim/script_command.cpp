/*
 * Runs the `script` subcommand. It reads the options into ScriptOptions: the folder of the shipped
 * files, the seed, the money locale, the data folder, the script's folder and the trace
 * destination. It then reads the script file into lines and plays them through a ScriptRunner. Any
 * bad option, unreadable script or unwritable trace file returns 2 through fail_usage before the
 * machine is built; otherwise the runner's exit code is returned and any error it reports is
 * printed to standard error.
 */
#include "sim/script_command.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cerrno>
#include <fstream>
#include <iostream>

#include "money/currency.h"
#include "sim/script_runner.h"
#include "storage/data_folder.h"
#include "storage/shipped_files.h"
#include "trace/launch_basics.h"

namespace zorvane::sim {

namespace {

// Prints the message with the program's prefix on standard error and returns the usage exit code
// 2.
int fail_usage(const QString& message) {
  QTextStream(stderr) << "zorvane-sim: " << message << '\n';
  return 2;
}

}  // namespace

int run_script(const QStringList& arguments, const QString& installed_files) {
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
  // Unknown options or a missing option value end here, with the parser's own message.
  if (!parser.parse(arguments)) return fail_usage(parser.errorText());
  if (parser.isSet(QStringLiteral("help"))) {
    QTextStream(stdout) << parser.helpText();
    return 0;
  }
  const QStringList positional = parser.positionalArguments();
  // The first positional argument is the word "script" itself, so a single FILE makes two.
  if (positional.size() != 2) return fail_usage(QStringLiteral("script needs exactly one FILE"));

  ScriptOptions options;
  // Installed, the program's folder belongs to the system: the files go to
  // the per-user folder even when root could write beside the program.
  const QString program_dir = QCoreApplication::applicationDirPath();
  // The shipped files' folder is chosen from the program's folder and the installation's relative
  // path.
  const ShippedFiles shipped = locate_shipped_files(program_dir, installed_files);
  options.program_dir = shipped.folder;
  if (parser.isSet(seed)) {
    bool ok = false;
    // A value that does not convert to an unsigned whole number is refused rather than silently
    // read as 0.
    options.seed = parser.value(seed).toULongLong(&ok);
    if (!ok) return fail_usage(QStringLiteral("--seed takes a whole number from 0"));
  } else {
    // Without --seed, each run is seeded from the clock.
    options.seed = trace::clock_seed();
  }

  // An unknown name is refused rather than quietly showing pounds.
  if (parser.isSet(locale) && !trace::is_known_locale(parser.value(locale))) {
    return fail_usage(QStringLiteral("unknown locale %1").arg(parser.value(locale)));
  }
  // Unset, the locale value is empty, and money_locale decides the format.
  options.locale = money_locale(parser.value(locale));

  QFile file(positional.at(1));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return fail_usage(
        QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
  }
  // Text mode turns CRLF endings into '\n'. A final newline leaves an empty last line, which the
  // parser treats as blank.
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));

  // An empty name would quietly fall through to the next place the files
  // may live; the window refuses it too.
  if (parser.isSet(data_dir) && parser.value(data_dir).isEmpty()) {
    return fail_usage(QStringLiteral("--data-dir needs a DIR"));
  }
  // The data folder is resolved from --data-dir, the program's folder and the shipped files. A
  // folder that cannot be used stops the run with code 2.
  const DataFolder folder =
      resolve_data_folder(trace::data_folder_sources(parser.value(data_dir), program_dir, shipped));
  if (!folder.ok()) return fail_usage(folder.error);
  options.data_dir = folder.path;
  // Relative snapshot and restore files are resolved against the script's own folder, not the
  // working directory.
  options.script_dir = QFileInfo(positional.at(1)).absolutePath();

  // The trace file is declared in the function's scope, so it stays open for the whole run.
  std::ofstream trace_file;
  std::ostream* trace_stream = nullptr;
  if (parser.isSet(trace)) {
    const QString path = parser.value(trace);
    // "-" sends the trace to standard output instead of a file.
    if (path == QLatin1String("-")) {
      trace_stream = &std::cout;
    } else {
      // An existing trace file is overwritten from the start.
      trace_file.open(QFile::encodeName(path).toStdString(), std::ios::out | std::ios::trunc);
      if (!trace_file) {
        return fail_usage(
            QStringLiteral("cannot write the trace to %1: %2").arg(path, qt_error_string(errno)));
      }
      trace_stream = &trace_file;
    }
  }

  ScriptRunner runner(options, trace_stream);
  // Unfinished saves that cannot be removed are only reported; the run still goes ahead.
  for (const QString& left : runner.left_over()) {
    QTextStream(stderr) << "zorvane-sim: cannot remove the unfinished save " << left << '\n';
  }
  const int code = runner.run(lines);
  // The stream is flushed before returning, so the trace is complete even on failure.
  if (trace_stream) trace_stream->flush();
  if (code != 0) QTextStream(stderr) << runner.error() << '\n';
  return code;
}

}  // namespace zorvane::sim
