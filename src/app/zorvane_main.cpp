#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <iostream>
#include <variant>

#include "core/random_source.h"
#include "core/shipped_files.h"
#include "money/currency.h"
#include "ui/launch_options.h"
#include "ui/machine_window.h"
#include "ui/player_settings.h"
#include "ui/program_icon.h"
#include "ui/termination_signals.h"
#include "ui/wall_clock_trace.h"

namespace {

int fail(const QString& message) {
  QTextStream(stderr) << "zorvane: " << message << '\n';
  return 2;
}

uint64_t clock_seed() {
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// --version and --help print and end the program; they need no screen, so
// they are answered before the window's application, which does.
void answer_text_requests(int argc, char* argv[]) {
  if (!zorvane::ui::asks_for_text(argc, argv)) return;
  QCoreApplication text_only(argc, argv);
  QCommandLineParser parser;
  zorvane::ui::add_launch_options(parser);
  if (!parser.parse(QCoreApplication::arguments())) return;
  if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
    parser.showHelp();
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QStringLiteral("zorvane"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZORVANE_VERSION));
  answer_text_requests(argc, argv);
  QApplication app(argc, argv);
  // Lets a Wayland desktop match the window to the installed desktop entry.
  QApplication::setDesktopFileName(QStringLiteral(ZORVANE_APP_ID));
  // The program ends when the machine says so, never because a window went.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(zorvane::ui::program_icon());

  QCommandLineParser parser;
  zorvane::ui::add_launch_options(parser);
  if (!parser.parse(QCoreApplication::arguments())) return fail(parser.errorText());
  if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
    parser.showHelp();
  }
  const auto read = zorvane::ui::read_launch_options(parser);
  if (const QString* error = std::get_if<QString>(&read)) return fail(*error);
  const auto& options = std::get<zorvane::ui::LaunchOptions>(read);

  std::ofstream trace_file;
  std::ostream* trace_stream = nullptr;
  if (options.trace_path == QLatin1String("-")) {
    trace_stream = &std::cout;
  } else if (!options.trace_path.isEmpty()) {
    trace_file.open(QFile::encodeName(options.trace_path).toStdString(),
                    std::ios::out | std::ios::trunc);
    if (!trace_file) {
      return fail(QStringLiteral("cannot write the trace to %1: %2")
                      .arg(options.trace_path, qt_error_string(errno)));
    }
    trace_stream = &trace_file;
  }
  zorvane::ui::WallClockTrace trace(trace_stream);

  zorvane::SeededRandom random(options.seed.value_or(clock_seed()));
  // A build folder keeps the sounds and the help page beside the program; an
  // installation keeps them in its share folder, and the player's files in
  // the per-user folder even when the program's folder could be written to.
  const QString program_dir = QCoreApplication::applicationDirPath();
  const zorvane::ShippedFiles shipped =
      zorvane::locate_shipped_files(program_dir, QStringLiteral(ZORVANE_INSTALLED_FILES));
  zorvane::MachineConfig config{shipped.folder, zorvane::money_locale(options.locale_name)};
  zorvane::ui::MachineWindow window(std::move(config), random, trace.tracing() ? &trace : nullptr);
  window.set_data_folder_sources(
      {options.data_dir, qEnvironmentVariable("ZORVANE_DATA_DIR"),
       shipped.installed ? QString() : program_dir,
       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)});
  // The window's size, place and the cue volume are the player's own, kept
  // apart from the machine's files.
  window.use_player_settings(zorvane::ui::player_settings_path());
  trace.attach(&window.machine());
  trace.use_clock(&window.wall_clock());
  const zorvane::ui::TerminationSignals termination([&window](int) { window.end_on_signal(); });

  window.show_splash();
  const int status = app.exec();
  return status != 0 ? status : window.exit_status();
}
