#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "file_contents.h"

namespace zorvane::testing {

// Every file under `folder`, by its path inside it, hidden ones too.
inline QStringList everything_in(const QString& folder) {
  QStringList found;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) found << QDir(folder).relativeFilePath(it.next());
  found.sort();
  return found;
}

// Every file under `folder` with its bytes, by its path inside it.
inline std::vector<std::pair<QString, QByteArray>> files_in(const QString& folder) {
  std::vector<std::pair<QString, QByteArray>> files;
  for (const QString& name : everything_in(folder)) {
    const QString path = QDir(folder).filePath(name);
    files.emplace_back(name, QFileInfo(path).isFile() ? file_contents(path) : "");
  }
  return files;
}

}  // namespace zorvane::testing
