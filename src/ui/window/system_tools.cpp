#include "ui/window/system_tools.h"

#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

namespace zorvane::ui {

IniRegistry::IniRegistry(QString ini_path, QHash<QString, QString> defaults)
    : ini_path_(std::move(ini_path)), defaults_(std::move(defaults)) {}

// In an INI file a backslash separates sub-keys, just as in a registry key
// name; QSettings reads them as the slashes of its own key paths.
QString IniRegistry::entry(const QString& root, const QString& key, const QString& value) {
  QString path = key;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return root + QLatin1Char('/') + path + QLatin1Char('/') + value;
}

std::optional<QString> IniRegistry::GetKeyValue(const QString& root, const QString& key,
                                                const QString& value) {
  const QString name = entry(root, key, value);
  // QSettings only writes when a value is set, which this never does: the
  // file is read and left as it is.
  const QSettings file(ini_path_, QSettings::IniFormat);
  const QVariant stored = file.value(name);
  if (stored.isValid()) return without_final_zero(stored.toString());
  const auto fallback = defaults_.constFind(name);
  if (fallback == defaults_.constEnd()) return std::nullopt;
  return *fallback;
}

QString registry_file_path() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Zorvane/registry.ini");
}

QHash<QString, QString> registry_defaults(const QStringList& programs) {
  QHash<QString, QString> defaults;
  for (const QString& program : programs) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) continue;
    defaults.insert(IniRegistry::entry(QStringLiteral("HKEY_LOCAL_MACHINE"),
                                       QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                                       QStringLiteral("PATH")),
                    path);
    break;
  }
  return defaults;
}

bool ProcessStarter::file_exists(const QString& path) {
  return QFileInfo(path).isFile();
}

bool ProcessStarter::start_detached(const QString& path) {
  return !path.isEmpty() && QProcess::startDetached(path, {});
}

}  // namespace zorvane::ui
