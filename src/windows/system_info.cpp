#include "windows/system_info.h"

#include "core/outputs.h"
#include "windows/about_box.h"

namespace zorvane {

namespace {

const QString kLocalMachine = QStringLiteral("HKEY_LOCAL_MACHINE");
const QString kSysInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kSysInfoValue = QStringLiteral("PATH");
const QString kSysInfoFolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kSysInfoFolderValue = QStringLiteral("MSINFO");

// The tool's full path: named outright, or found in the folder the registry
// names for it.
std::optional<QString> sys_info_path(SystemRegistry& registry, ProgramStarter& starter) {
  // A path named outright is trusted without a look: starting it is the test.
  if (std::optional<QString> path = registry.GetKeyValue(kLocalMachine, kSysInfoKey, kSysInfoValue))
    return path;
  const std::optional<QString> folder =
      registry.GetKeyValue(kLocalMachine, kSysInfoFolderKey, kSysInfoFolderValue);
  if (!folder) return std::nullopt;
  const QString path = *folder + QStringLiteral("\\MSINFO32.EXE");
  if (!starter.file_exists(path)) return std::nullopt;
  return path;
}

}  // namespace

QString without_final_zero(QString text) {
  if (text.endsWith(QChar(u'\0'))) text.chop(1);
  return text;
}

void StartSysInfo(SystemRegistry& registry, ProgramStarter& starter, Outputs& outputs) {
  const std::optional<QString> path = sys_info_path(registry, starter);
  if (path && starter.start_detached(*path)) return;
  outputs.message(MessageKind::information, about_texts().title,
                  QStringLiteral("System Information Is Unavailable At This Time"));
}

}  // namespace zorvane
