#pragma once

#include <QCommandLineParser>
#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

namespace zorvane::ui {

// What the command line of `zorvane` asks for.
struct LaunchOptions {
  QString data_dir;
  std::optional<uint64_t> seed;
  QString locale_name;
  QString trace_path;
  // Where the game is recorded, or which recording is played back.
  QString record_dir;
  QString playback_dir;
  // Whether a recording already in record_dir may be replaced.
  bool replace = false;
};

// Whether the command line asks for --version or --help, which a terminal
// without a screen must still answer.
bool asks_for_text(int argc, const char* const* argv);

// Adds --data-dir, --seed, --locale, --trace, --record, --replace,
// --playback, --help and --version.
void add_launch_options(QCommandLineParser& parser);

// Reads the options of a parser that has parsed the command line; a message
// naming the option when a value is unusable.
std::variant<LaunchOptions, QString> read_launch_options(const QCommandLineParser& parser);

}  // namespace zorvane::ui
