/*
 * Finds the program's shipped files by looking for a sounds folder, first beside the program and
 * then at installed_dir resolved from it. If neither has one, it falls back to the program's
 * folder and treats the program as not installed.
 */
#include "storage/shipped_files.h"

#include <QDir>
#include <QFileInfo>

namespace zorvane {

namespace {

bool holds_sounds(const QString& folder) {
  return QFileInfo(QDir(folder).filePath(QStringLiteral("sounds"))).isDir();
}

}  // namespace

ShippedFiles locate_shipped_files(const QString& program_dir, const QString& installed_dir) {
  if (holds_sounds(program_dir)) return {program_dir, false};
  if (!installed_dir.isEmpty()) {
    // cleanPath folds any ".." in the relative installed_dir.
    const QString share = QDir::cleanPath(QDir(program_dir).filePath(installed_dir));
    if (holds_sounds(share)) return {share, true};
  }
  return {program_dir, false};
}

}  // namespace zorvane
