#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "windows/system_info.h"

namespace zorvane::ui {

// Linux has no system registry; the about box reads its few values from an
// INI file instead, opened for reading only: the root is the section, and
// the key and value name follow as the registry writes them, for example
//   [HKEY_LOCAL_MACHINE]
//   SOFTWARE\Microsoft\Shared Tools\MSINFO\PATH=/usr/bin/hardinfo
// Values the file does not hold come from `defaults`, keyed by entry().
class IniRegistry final : public SystemRegistry {
 public:
  IniRegistry(QString ini_path, QHash<QString, QString> defaults);

  std::optional<QString> GetKeyValue(const QString& root, const QString& key,
                                     const QString& value) override;

  // The name of a value among the defaults and in QSettings.
  static QString entry(const QString& root, const QString& key, const QString& value);

 private:
  QString ini_path_;
  QHash<QString, QString> defaults_;
};

// ~/.config/Zorvane/registry.ini, or wherever the user's config folder is.
QString registry_file_path();

// Desktop system-information programs, in order of preference.
inline const QStringList kSystemInfoPrograms{
    QStringLiteral("hardinfo"), QStringLiteral("gnome-system-monitor"),
    QStringLiteral("kinfocenter"), QStringLiteral("xfce4-taskmanager")};

// What the registry says without a file: the path of the first of
// `programs` found on PATH as the system-information tool, if any is.
QHash<QString, QString> registry_defaults(const QStringList& programs = kSystemInfoPrograms);

// Programs on disk, started with no shell in between.
class ProcessStarter final : public ProgramStarter {
 public:
  bool file_exists(const QString& path) override;
  bool start_detached(const QString& path) override;
};

}  // namespace zorvane::ui
