/*
 * Defines the program's command-line options and turns a parsed command line into LaunchOptions,
 * checking each value in turn. read_launch_options returns at the first unusable value with a
 * message naming that option, so only one problem is reported per run. asks_for_text scans the raw
 * argv without a parser.
 */
#include "ui/window/launch_options.h"

#include <QFileInfo>

#include "trace/launch_basics.h"

namespace zorvane::ui {

namespace {

// These names are shared by add_launch_options and read_launch_options, so each option is queried
// under the same name it was registered with.
const QString kDataDir = QStringLiteral("data-dir");
const QString kSeed = QStringLiteral("seed");
const QString kLocale = QStringLiteral("locale");
const QString kTrace = QStringLiteral("trace");
const QString kRecord = QStringLiteral("record");
const QString kReplace = QStringLiteral("replace");
const QString kPlayback = QStringLiteral("playback");

}  // namespace

bool asks_for_text(int argc, const char* const* argv) {
  // Starts at 1 to skip the program name. Only whole arguments match, so a form such as --help=x
  // is not recognised here.
  for (int i = 1; i < argc; ++i) {
    const QLatin1String arg(argv[i]);
    for (const char* text : {"--version", "-v", "--help", "-h", "--help-all", "-?"}) {
      if (arg == QLatin1String(text)) return true;
    }
  }
  return false;
}

void add_launch_options(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral("Zorvane, a pub fruit machine."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOptions({
      {kDataDir, QStringLiteral("Keep game.dat and hscore.dat in DIR."), QStringLiteral("DIR")},
      {kSeed, QStringLiteral("Seed the random generator with N (default: the clock)."),
       QStringLiteral("N")},
      {kLocale, QStringLiteral("Show money in the currency format of NAME, e.g. en_GB."),
       QStringLiteral("NAME")},
      {kTrace, QStringLiteral("Write every event as JSON Lines to FILE (- for standard output)."),
       QStringLiteral("FILE")},
      {kRecord,
       QStringLiteral("Record the game into DIR, for zorvane-sim replay and --playback; a DIR "
                      "that already holds a recording is refused."),
       QStringLiteral("DIR")},
      {kReplace, QStringLiteral("With --record: replace the recording already in DIR.")},
      {kPlayback, QStringLiteral("Play back the recording in DIR in the window; nothing is saved."),
       QStringLiteral("DIR")},
  });
}

std::variant<LaunchOptions, QString> read_launch_options(const QCommandLineParser& parser) {
  LaunchOptions options;
  // Any argument that is not an option is refused, and the message names the first one.
  if (!parser.positionalArguments().isEmpty()) {
    return QStringLiteral("takes no arguments besides its options, not %1")
        .arg(parser.positionalArguments().constFirst());
  }
  if (parser.isSet(kDataDir)) {
    options.data_dir = parser.value(kDataDir);
    // A folder that does not exist yet is made when the machine first saves.
    const QFileInfo info(options.data_dir);
    // Checked after the value has been read, so an explicitly empty --data-dir= is refused.
    if (options.data_dir.isEmpty()) return QStringLiteral("--data-dir needs a DIR");
    if (info.exists() && !info.isDir()) {
      return QStringLiteral("--data-dir: %1 is not a folder").arg(options.data_dir);
    }
  }
  if (parser.isSet(kSeed)) {
    bool ok = false;
    // Text that is not a number, or that falls outside the unsigned 64-bit range, leaves ok false.
    options.seed = parser.value(kSeed).toULongLong(&ok);
    if (!ok)
      return QStringLiteral("--seed takes a whole number from 0, not %1").arg(parser.value(kSeed));
  }
  if (parser.isSet(kLocale)) {
    options.locale_name = parser.value(kLocale);
    if (!trace::is_known_locale(options.locale_name)) {
      return QStringLiteral("--locale: unknown locale %1").arg(options.locale_name);
    }
  }
  if (parser.isSet(kTrace)) {
    options.trace_path = parser.value(kTrace);
    if (options.trace_path.isEmpty()) return QStringLiteral("--trace needs a FILE");
  }
  if (parser.isSet(kRecord)) {
    options.record_dir = parser.value(kRecord);
    if (options.record_dir.isEmpty()) return QStringLiteral("--record needs a DIR");
    const QFileInfo info(options.record_dir);
    if (info.exists() && !info.isDir()) {
      return QStringLiteral("--record: %1 is not a folder").arg(options.record_dir);
    }
  }
  // --replace is a flag with no value. It is tested against record_dir, which stays empty unless
  // --record was given with a value.
  options.replace = parser.isSet(kReplace);
  if (options.replace && options.record_dir.isEmpty()) {
    return QStringLiteral("--replace goes with --record");
  }
  if (parser.isSet(kPlayback)) {
    options.playback_dir = parser.value(kPlayback);
    if (options.playback_dir.isEmpty()) return QStringLiteral("--playback needs a DIR");
    // This test relies on record_dir having been read already, so --record must be handled before
    // this block.
    if (!options.record_dir.isEmpty()) {
      return QStringLiteral("--record and --playback cannot go together");
    }
  }
  // Reached only when every option given has passed. Options not given keep their defaults: empty
  // strings, no seed and replace false.
  return options;
}

}  // namespace zorvane::ui
