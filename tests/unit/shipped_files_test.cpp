#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "storage/shipped_files.h"

namespace zorvane {
namespace {

// A tree laid out as a build folder and an installation side by side:
// build/bin with its sounds, usr/bin with usr/share/zorvane/sounds, and
// both/bin with sounds beside it as well as in its share folder.
class ShippedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"build/bin/sounds", "usr/bin", "usr/share/zorvane/sounds",
                               "both/bin/sounds", "both/share/zorvane/sounds", "bare/bin"}) {
      ASSERT_TRUE(QDir(tmp.path()).mkpath(QLatin1String(folder)));
    }
  }
  QString at(const char* folder) const {
    return QDir::cleanPath(QDir(tmp.path()).filePath(QLatin1String(folder)));
  }
  QTemporaryDir tmp;
};

TEST_F(ShippedFilesTest, SoundsBesideTheProgramWinOverAnInstallation) {
  const QString share = QStringLiteral("../share/zorvane");
  struct Case {
    const char* program;
    const char* folder;
    bool installed;
  };
  for (const Case& c :
       {Case{"build/bin", "build/bin", false}, Case{"usr/bin", "usr/share/zorvane", true},
        Case{"both/bin", "both/bin", false}, Case{"bare/bin", "bare/bin", false}}) {
    const ShippedFiles found = locate_shipped_files(at(c.program), share);
    EXPECT_EQ(found.folder, at(c.folder)) << c.program;
    EXPECT_EQ(found.installed, c.installed) << c.program;
  }
}

TEST_F(ShippedFilesTest, WithoutAnInstalledPlaceOnlyTheProgramFolderCounts) {
  const ShippedFiles found = locate_shipped_files(at("usr/bin"), QString());
  EXPECT_EQ(found.folder, at("usr/bin"));
  EXPECT_FALSE(found.installed);
}

}  // namespace
}  // namespace zorvane
