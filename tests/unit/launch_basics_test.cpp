#include "trace/launch_basics.h"

#include <gtest/gtest.h>

#include <QStandardPaths>

namespace zorvane::trace {
namespace {

// Both programs refuse a locale name QLocale does not know instead of quietly
// showing pounds, but take the C locale when it is asked for by name.
TEST(LaunchBasics, KnowsTheLocalesQLocaleKnowsAndTheCLocaleByName) {
  struct Case {
    const char* name;
    bool known;
  };
  for (const Case& c :
       {Case{"en_GB", true}, Case{"de_DE", true}, Case{"fr_CA", true}, Case{"C", true},
        Case{"POSIX", true}, Case{"xx_YY", false}, Case{"pounds", false}}) {
    EXPECT_EQ(is_known_locale(QString::fromLatin1(c.name)), c.known) << c.name;
  }
}

// The program's folder holds the player's files only in a build folder or an
// unpacked copy; an installation's belongs to the system.
TEST(LaunchBasics, TheProgramFolderIsSearchedOnlyWhenNotInstalled) {
  const QString program_dir = QStringLiteral("/opt/zorvane/bin");
  const QString chosen = QStringLiteral("/home/player/zorvane");
  qputenv("ZORVANE_DATA_DIR", "/srv/zorvane");
  const DataFolderSources unpacked =
      data_folder_sources(chosen, program_dir, ShippedFiles{program_dir, false});
  const DataFolderSources installed = data_folder_sources(
      chosen, program_dir, ShippedFiles{QStringLiteral("/opt/zorvane/share/zorvane"), true});
  qunsetenv("ZORVANE_DATA_DIR");
  for (const DataFolderSources& s : {unpacked, installed}) {
    EXPECT_EQ(s.option, chosen);
    EXPECT_EQ(s.environment, QStringLiteral("/srv/zorvane"));
    EXPECT_EQ(s.user_dir, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  }
  EXPECT_EQ(unpacked.program_dir, program_dir);
  EXPECT_TRUE(installed.program_dir.isEmpty());
}

}  // namespace
}  // namespace zorvane::trace
