/*
 * Builds the help page's path: help/index.html under the given program directory.
 */
#include "ui/side_windows/help_window.h"

#include <QDir>

namespace zorvane::ui {

QString help_page_path(const QString& program_dir) {
  return QDir(program_dir).filePath(QStringLiteral("help/index.html"));
}

}  // namespace zorvane::ui
