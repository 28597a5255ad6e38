/*
 * Tests the registry lookup the system-information tools use, read from an INI file, and the
 * helpers around it. IniRegistry answers a root, key and name from the file's section for that
 * root, and falls back to a defaults hash keyed by IniRegistry::entry. registry_defaults builds
 * that hash from the first listed program found on PATH, and ProcessStarter checks for and
 * launches executables.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ui/window/system_tools.h"

namespace zorvane::ui {
namespace {

// The two keys contain spaces. The INI text below writes the tool key's space as %20 and the
// folder key's space as is, and both are looked up with a plain space.
const QString kRoot = QStringLiteral("HKEY_LOCAL_MACHINE");
const QString kToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kFolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

class IniRegistryTest : public ::testing::Test {
 protected:
  // A failed open is only an EXPECT, so the path is returned even when nothing was written.
  QString write_ini(const QByteArray& text) {
    const QString path = dir.filePath(QStringLiteral("registry.ini"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return path;
  }

  QTemporaryDir dir;
};

TEST_F(IniRegistryTest, ReadsValuesWrittenAsTheHeaderShows) {
  // Each line is the key path, then a backslash and the value name, then the value. A name with no
  // line, such as VERSION, gives nullopt.
  const QByteArray text =
      "[HKEY_LOCAL_MACHINE]\n"
      "SOFTWARE\\Microsoft\\Shared%20Tools\\MSINFO\\PATH=/opt/tools/sysinfo\n"
      "SOFTWARE\\Microsoft\\Shared Tools Location\\MSINFO=/opt/tools\n";
  const QString path = write_ini(text);
  IniRegistry registry(path, {});
  EXPECT_EQ(registry.GetKeyValue(kRoot, kToolKey, QStringLiteral("PATH")),
            QStringLiteral("/opt/tools/sysinfo"));
  EXPECT_EQ(registry.GetKeyValue(kRoot, kFolderKey, QStringLiteral("MSINFO")),
            QStringLiteral("/opt/tools"));
  EXPECT_EQ(registry.GetKeyValue(kRoot, kToolKey, QStringLiteral("VERSION")), std::nullopt);

  // Comparing the file byte for byte after the lookups shows that reading never rewrites it.
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), text) << "the registry is only read";
}

TEST_F(IniRegistryTest, TheFileOverridesTheDefaults) {
  // The defaults hash uses the same key that entry builds from root, key and name, so a default
  // and a file line can address one value.
  const QString entry = IniRegistry::entry(kRoot, kToolKey, QStringLiteral("PATH"));
  const QHash<QString, QString> defaults{{entry, QStringLiteral("/usr/bin/hardinfo")}};

  // The file sits in a folder that does not exist. Lookups then come from the defaults alone, a
  // name missing there gives nullopt, and no file or folder is created.
  const QString missing = dir.filePath(QStringLiteral("none/registry.ini"));
  IniRegistry without_file(missing, defaults);
  EXPECT_EQ(without_file.GetKeyValue(kRoot, kToolKey, QStringLiteral("PATH")),
            QStringLiteral("/usr/bin/hardinfo"));
  EXPECT_EQ(without_file.GetKeyValue(kRoot, kFolderKey, QStringLiteral("MSINFO")), std::nullopt);
  EXPECT_FALSE(QFileInfo::exists(missing)) << "reading makes no file";

  // When both answer, the file's value wins over the default.
  IniRegistry with_file(write_ini("[HKEY_LOCAL_MACHINE]\n"
                                  "SOFTWARE\\Microsoft\\Shared%20Tools\\MSINFO\\PATH=/opt/mine\n"),
                        defaults);
  EXPECT_EQ(with_file.GetKeyValue(kRoot, kToolKey, QStringLiteral("PATH")),
            QStringLiteral("/opt/mine"));
}

// PATH holds only the temporary folder, with empty executables for the second and third names.
// first-tool is absent, so the full path of second-tool is chosen, and the hash has that one
// entry. A list with no program found gives an empty hash. PATH is restored before the checks so a
// failing EXPECT leaves it as it was.
TEST(RegistryDefaults, NameTheFirstSystemInfoProgramOnThePath) {
  const QTemporaryDir bin;
  for (const char* name : {"second-tool", "third-tool"}) {
    QFile f(QDir(bin.path()).filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
  }
  const QByteArray old_path = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(bin.path()));
  const auto defaults = registry_defaults(
      {QStringLiteral("first-tool"), QStringLiteral("second-tool"), QStringLiteral("third-tool")});
  const auto none = registry_defaults({QStringLiteral("first-tool")});
  qputenv("PATH", old_path);

  EXPECT_EQ(defaults.value(IniRegistry::entry(kRoot, kToolKey, QStringLiteral("PATH"))),
            QDir(bin.path()).filePath(QStringLiteral("second-tool")));
  EXPECT_EQ(defaults.size(), 1);
  EXPECT_TRUE(none.isEmpty());
}

// file_exists rejects a folder and a missing path. start_detached succeeds for /bin/true and fails
// for a missing path and for an empty string.
TEST(ProcessStarter, StartsRealProgramsAndNothingElse) {
  const QTemporaryDir dir;
  ProcessStarter starter;
  EXPECT_TRUE(starter.file_exists(QStringLiteral("/bin/sh")));
  EXPECT_FALSE(starter.file_exists(dir.path())) << "a folder is not a program";
  EXPECT_FALSE(starter.file_exists(dir.filePath(QStringLiteral("missing"))));
  EXPECT_TRUE(starter.start_detached(QStringLiteral("/bin/true")));
  EXPECT_FALSE(starter.start_detached(dir.filePath(QStringLiteral("missing"))));
  EXPECT_FALSE(starter.start_detached(QString()));
}

}  // namespace
}  // namespace zorvane::ui
