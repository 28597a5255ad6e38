/*
 * Tests StartSysInfo, which asks a registry for a system-information tool's path and then for its
 * folder, and may check the disk for the tool in that folder. It then starts the tool, or else
 * shows one warning. FakeRegistry, FakeStarter and MessageOutputs answer from lists the test
 * fills. They record each lookup, disk check, start attempt and message, so the tests can check
 * both the order of the steps and what was tried. The last test covers without_final_zero, which
 * trims registry text.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>
#include <optional>

#include "core/outputs.h"
#include "windows/system_info.h"

namespace zorvane {
namespace {

const QString kToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kFolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

class FakeRegistry final : public SystemRegistry {
 public:
  std::optional<QString> GetKeyValue(const QString& root, const QString& key,
                                     const QString& value) override {
    // Every lookup is recorded, misses included, so the order test sees both questions even when
    // neither is answered.
    lookups << root + QLatin1Char('|') + key + QLatin1Char('|') + value;
    const auto it = values.constFind(root + QLatin1Char('|') + key + QLatin1Char('|') + value);
    if (it == values.constEnd()) return std::nullopt;
    return *it;
  }
  QHash<QString, QString> values;
  QStringList lookups;
};

class FakeStarter final : public ProgramStarter {
 public:
  bool file_exists(const QString& path) override {
    looked_at << path;
    return files.contains(path);
  }
  bool start_detached(const QString& path) override {
    tried << path;
    return startable.contains(path);
  }
  QStringList files;
  QStringList startable;
  QStringList looked_at;
  QStringList tried;
};

class MessageOutputs final : public Outputs {
 public:
  void message(MessageKind, const QString& caption, const QString& text) override {
    captions << caption;
    texts << text;
  }
  QStringList captions;
  QStringList texts;
};

// This builds the same "root|key|value" form that FakeRegistry uses for its keys.
QString hklm(const QString& key, const char* value) {
  return QStringLiteral("HKEY_LOCAL_MACHINE|") + key + QLatin1Char('|') + QLatin1String(value);
}

struct Case {
  const char* name;
  std::optional<QString> tool_path;
  std::optional<QString> tool_folder;
  QStringList files;
  QStringList startable;
  // The program started, or nothing when the player is told it is missing.
  std::optional<QString> started;
};

TEST(StartSysInfo, FindsTheToolThroughTheRegistryOrSaysItIsUnavailable) {
  const QString direct = QStringLiteral("/usr/bin/hardinfo");
  const QString in_folder = QStringLiteral("C:\\Tools\\MSINFO32.EXE");
  // In "a folder without the tool", the tool could be started, but file_exists says it is absent
  // and the warning is expected. In "the named path wins over the folder", both could start, but
  // the path is started first.
  const Case cases[] = {
      {"a path named outright is started without a look at the disk",
       direct,
       std::nullopt,
       {},
       {direct},
       direct},
      {"the named path wins over the folder",
       direct,
       QStringLiteral("C:\\Tools"),
       {in_folder},
       {direct, in_folder},
       direct},
      {"the tool in the named folder",
       std::nullopt,
       QStringLiteral("C:\\Tools"),
       {in_folder},
       {in_folder},
       in_folder},
      {"a folder without the tool",
       std::nullopt,
       QStringLiteral("C:\\Tools"),
       {},
       {in_folder},
       std::nullopt},
      {"neither value", std::nullopt, std::nullopt, {}, {}, std::nullopt},
      {"a named path that cannot be started", direct, std::nullopt, {}, {}, std::nullopt},
      {"an empty named path", QString(), std::nullopt, {}, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRegistry registry;
    // Only values a case names are stored, so a missing value makes GetKeyValue return nullopt. An
    // empty QString is stored as present.
    if (c.tool_path) registry.values.insert(hklm(kToolKey, "PATH"), *c.tool_path);
    if (c.tool_folder) registry.values.insert(hklm(kFolderKey, "MSINFO"), *c.tool_folder);
    FakeStarter starter;
    starter.files = c.files;
    starter.startable = c.startable;
    MessageOutputs out;

    StartSysInfo(registry, starter, out);

    // Whenever a path value exists, even an empty one or one that cannot be started, no disk check
    // is expected.
    if (c.tool_path) {
      EXPECT_TRUE(starter.looked_at.isEmpty());
    }
    if (c.started) {
      // value(0) gives an empty string when nothing was tried, so this compares the first start
      // attempt.
      EXPECT_EQ(starter.tried.value(0), *c.started);
      EXPECT_TRUE(out.texts.isEmpty());
    } else {
      // A failure must give exactly one message, not one per failed step.
      ASSERT_EQ(out.texts.size(), 1);
      EXPECT_EQ(out.texts[0], QStringLiteral("System Information Is Unavailable At This Time"));
      EXPECT_EQ(out.captions[0], QStringLiteral("Zorvane"));
    }
  }
}

TEST(StartSysInfo, AsksForTheToolsPathBeforeItsFolder) {
  FakeRegistry registry;
  FakeStarter starter;
  MessageOutputs out;
  StartSysInfo(registry, starter, out);
  // With neither value present, both lookups are made, path first. Nothing is started or checked
  // on disk.
  EXPECT_EQ(registry.lookups, QStringList({hklm(kToolKey, "PATH"), hklm(kFolderKey, "MSINFO")}));
  EXPECT_TRUE(starter.tried.isEmpty()) << "nothing to start";
}

TEST(RegistryText, DropsOneFinalZeroCharacter) {
  EXPECT_EQ(without_final_zero(QStringLiteral("C:\\Tools") + QChar(u'\0')),
            QStringLiteral("C:\\Tools"));
  EXPECT_EQ(without_final_zero(QStringLiteral("C:\\Tools")), QStringLiteral("C:\\Tools"));
  // Of two trailing zero characters only one goes, and empty text stays empty.
  EXPECT_EQ(without_final_zero(QString(2, QChar(u'\0'))), QString(1, QChar(u'\0')));
  EXPECT_EQ(without_final_zero(QString()), QString());
}

}  // namespace
}  // namespace zorvane
