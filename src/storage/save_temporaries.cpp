#include "storage/save_temporaries.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "storage/storage.h"

namespace zorvane {

bool is_save_temporary(const QString& name) {
  static const QRegularExpression pattern(
      QStringLiteral("^(%1|%2)\\.[A-Za-z0-9]{6}$")
          .arg(QRegularExpression::escape(saved_file_name(SavedFile::game)),
               QRegularExpression::escape(saved_file_name(SavedFile::high_scores))));
  return pattern.match(name).hasMatch();
}

QStringList remove_save_temporaries(const QString& folder) {
  const QDir dir(folder);
  QStringList left;
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (!is_save_temporary(name)) continue;
    QFile f(dir.filePath(name));
    if (!f.remove()) left << QStringLiteral("%1: %2").arg(f.fileName(), f.errorString());
  }
  return left;
}

}  // namespace zorvane
