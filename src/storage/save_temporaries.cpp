#include "storage/save_temporaries.h"

#include <QDir>
#include <QFile>
#include <QStringView>
#include <algorithm>

#include "storage/storage.h"

namespace zorvane {

// A saved file's name, a dot and six letters or digits: what QSaveFile
// names its copy while it writes. Checked by hand rather than by a regular
// expression, which would bring its engine and compiler into every start.
bool is_save_temporary(const QString& name) {
  constexpr qsizetype kSuffix = 6;
  const auto letter_or_digit = [](QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
  };
  for (const SavedFile file : {SavedFile::game, SavedFile::high_scores}) {
    const QString stem = saved_file_name(file) + QLatin1Char('.');
    if (name.size() != stem.size() + kSuffix || !name.startsWith(stem)) continue;
    const QStringView suffix = QStringView(name).sliced(stem.size());
    if (std::all_of(suffix.begin(), suffix.end(), letter_or_digit)) return true;
  }
  return false;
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
