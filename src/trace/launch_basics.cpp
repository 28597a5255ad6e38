/*
 * Command-line helpers that the window and the simulator share: a seed from the clock, a check of
 * locale names, and the list of data folders.
 */
#include "trace/launch_basics.h"

#include <QLocale>
#include <QStandardPaths>
#include <chrono>

namespace zorvane::trace {

uint64_t clock_seed() {
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

bool is_known_locale(const QString& name) {
  // A name QLocale does not know comes back as the C locale, so C counts only when it was asked
  // for by name.
  return QLocale(name).language() != QLocale::C || name == QLatin1String("C") ||
         name == QLatin1String("POSIX");
}

DataFolderSources data_folder_sources(const QString& chosen, const QString& program_dir,
                                      const ShippedFiles& shipped) {
  // The environment variable is read at each call; when the program is installed, its own folder
  // is an empty string.
  return {chosen, qEnvironmentVariable("ZORVANE_DATA_DIR"),
          shipped.installed ? QString() : program_dir,
          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
}

}  // namespace zorvane::trace
