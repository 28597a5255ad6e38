#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cerrno>
#include <fstream>
#include <iostream>
#include <variant>

#include "core/random_source.h"
#include "money/currency.h"
#include "storage/data_folder.h"
#include "storage/shipped_files.h"
#include "trace/launch_basics.h"
#include "trace/recorder.h"
#include "trace/recording_folder.h"
#include "ui/recording/playback_random.h"
#include "ui/recording/window_recording.h"
#include "ui/settings/player_settings.h"
#include "ui/settings/window_comforts.h"
#include "ui/window/launch_options.h"
#include "ui/window/machine_window.h"
#include "ui/window/program_icon.h"
#include "ui/window/splash_window.h"
#include "ui/window/termination_signals.h"
#include "ui/window/wall_clock_trace.h"

namespace {

int fail(const QString& message) {
  QTextStream(stderr) << "zorvane: " << message << '\n';
  return 2;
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

  zorvane::SeededRandom seeded(options.seed.value_or(zorvane::trace::clock_seed()));
  // A recording hears every draw; a playback draws only what its recording
  // holds. A plain game draws straight from the generator.
  zorvane::trace::RecordingRandom recording_random(seeded);
  zorvane::ui::PlaybackRandom playback_random;
  const bool recording = !options.record_dir.isEmpty();
  const bool playing_back = !options.playback_dir.isEmpty();
  zorvane::RandomSource& random =
      playing_back ? static_cast<zorvane::RandomSource&>(playback_random)
      : recording  ? static_cast<zorvane::RandomSource&>(recording_random)
                   : static_cast<zorvane::RandomSource&>(seeded);
  // A build folder keeps the sounds and the help page beside the program; an
  // installation keeps them in its share folder, and the player's files in
  // the per-user folder even when the program's folder could be written to.
  const QString program_dir = QCoreApplication::applicationDirPath();
  const zorvane::ShippedFiles shipped =
      zorvane::locate_shipped_files(program_dir, QStringLiteral(ZORVANE_INSTALLED_FILES));
  const QLocale locale = zorvane::money_locale(options.locale_name);
  const zorvane::DataFolderSources data_sources =
      zorvane::trace::data_folder_sources(options.data_dir, program_dir, shipped);
  // Room on the disc for the recording, held until it is written.
  zorvane::trace::DiscRoom recording_room;
  if (recording) {
    // The folder the window will pick, to keep the recording out of it.
    const zorvane::DataFolder data = zorvane::resolve_data_folder(data_sources);
    auto prepared = zorvane::ui::prepare_recording_folder(
        options.record_dir, data.ok() ? data.path : QString(), options.replace);
    if (const QString* failed = std::get_if<QString>(&prepared)) {
      return fail(QStringLiteral("cannot record: %1").arg(*failed));
    }
    recording_room = std::move(std::get<zorvane::trace::DiscRoom>(prepared));
  }
  // The splash goes on the screen before the machine window is made (its
  // menus, its face, the style's icons): the player sees the program start
  // at once.
  std::unique_ptr<zorvane::ui::SplashWindow> splash;
  if (!playing_back) {
    splash = std::make_unique<zorvane::ui::SplashWindow>();
    splash->show();
  }
  QApplication::setWindowIcon(zorvane::ui::program_icon());
  zorvane::MachineConfig config{shipped.folder, locale};
  zorvane::ui::MachineWindow window(std::move(config), random, trace.tracing() ? &trace : nullptr);
  window.set_data_folder_sources(data_sources);
  trace.attach(&window.machine());
  trace.use_clock(&window.wall_clock());
  const zorvane::ui::TerminationSignals termination([&window](int) { window.end_on_signal(); });

  if (playing_back) {
    // A playback writes nothing of the player's, not even the window's
    // remembered place; it only plays the cues as loud as the player likes
    // them.
    window.comforts().choose_volume(
        zorvane::ui::PlayerSettings(zorvane::ui::player_settings_path()).volume_percent());
    if (const std::optional<QString> failed =
            window.play_back(options.playback_dir, playback_random)) {
      return fail(QStringLiteral("cannot play back %1: %2").arg(options.playback_dir, *failed));
    }
    return app.exec();
  }
  // The window's size, place and the cue volume are the player's own, kept
  // apart from the machine's files.
  window.use_player_settings(zorvane::ui::player_settings_path());
  if (recording) {
    window.record(
        recording_random, options.record_dir,
        {QStringLiteral("zorvane %1").arg(QStringLiteral(ZORVANE_VERSION)),
         QStringLiteral("recorded %1").arg(QDateTime::currentDateTime().toString(Qt::ISODate)),
         QStringLiteral("locale %1").arg(locale.name())});
  }

  window.show_splash(std::move(splash));
  const int status = app.exec();
  int result = status != 0 ? status : window.exit_status();
  recording_room.release();
  if (const std::optional<QString> failed = window.finish_recording()) {
    QTextStream(stderr) << "zorvane: the recording in "
                        << QDir::toNativeSeparators(options.record_dir)
                        << " is not whole: " << *failed << '\n';
    if (result == 0) result = 1;
  }
  return result;
}
