/*
 * Chooses the folder for the saved files and reads, writes and sets aside those files inside it.
 * resolve_data_folder tries the option, then the environment variable, then the program's own
 * folder, then the per-user folder; the first non-empty source among option, environment and
 * per-user folder is created through made. DataFolderStorage maps each saved file to a path in its
 * folder and passes reads and writes to the saved-file reader and the whole-file writer. set_aside
 * moves a file out of the way by renaming it under a clock-stamped name.
 */
#include "storage/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "storage/saved_file_reader.h"
#include "storage/whole_file_write.h"

namespace zorvane {

namespace {

// Errors from create_directories are collected rather than thrown, so any failure becomes a
// message that names the source the path came from.
DataFolder made(const QString& path, const char* source) {
  std::error_code error;
  std::filesystem::create_directories(QFile::encodeName(path).toStdString(), error);
  // Success needs both no error and a folder at the path, and the path handed back is made
  // absolute.
  if (!error && QFileInfo(path).isDir()) return {QDir(path).absolutePath(), {}};
  // A plain file at the path gets a reason of its own, since the system's error text would not say
  // that.
  const QString why = QFileInfo(path).exists() && !QFileInfo(path).isDir()
                          ? QStringLiteral("it is not a folder")
                          : QString::fromStdString(error.message());
  return {path, QStringLiteral("cannot use %1 %2 as the data folder: %3")
                    .arg(QLatin1String(source), path, why)};
}

}  // namespace

DataFolder resolve_data_folder(const DataFolderSources& sources) {
  // A non-empty option or environment value is final: if it cannot be made, the error is returned
  // instead of trying a weaker source.
  if (!sources.option.isEmpty()) return made(sources.option, "--data-dir");
  if (!sources.environment.isEmpty()) return made(sources.environment, "ZORVANE_DATA_DIR");
  const QFileInfo program(sources.program_dir);
  // The program's folder is never created, only used when it exists and is writable; otherwise the
  // per-user folder is tried.
  if (!sources.program_dir.isEmpty() && program.isDir() && program.isWritable()) {
    return {program.absoluteFilePath(), {}};
  }
  if (sources.user_dir.isEmpty()) return {{}, QStringLiteral("no data folder can be found")};
  return made(sources.user_dir, "the per-user folder");
}

DataFolderStorage::DataFolderStorage(QString folder, Clock clock)
    : folder_(std::move(folder)), clock_(std::move(clock)) {}

QString DataFolderStorage::path_of(SavedFile file) const {
  return QDir(folder_).filePath(saved_file_name(file));
}

StoredBytes DataFolderStorage::read(SavedFile file) {
  return read_saved_file(path_of(file));
}

std::optional<QString> DataFolderStorage::write(SavedFile file, const QByteArray& bytes) {
  return replace_whole_file(path_of(file), bytes);
}

SetAside DataFolderStorage::set_aside(SavedFile file) {
  const QString path = path_of(file);
  const QString stem = saved_file_name(file) + QStringLiteral(".damaged-") +
                       clock_().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  // A name already taken gets a counter, so an older damaged copy is never
  // overwritten; rename refuses to replace an existing file as well.
  for (int n = 1; n <= 1000; ++n) {
    // The first try uses the bare stem, the second appends "-2", the third "-3", and so on up to
    // "-1000".
    const QString name = n == 1 ? stem : stem + QStringLiteral("-%1").arg(n);
    const QString target = QDir(folder_).filePath(name);
    if (QFileInfo::exists(target)) continue;
    QFile f(path);
    if (f.rename(target)) return {true, name};
    // A failed rename with the target still absent failed for some other reason, so the search
    // stops with that reason; if the target appeared meanwhile, the next name is tried.
    if (!QFileInfo::exists(target)) return {false, f.errorString()};
  }
  return {false, QStringLiteral("every name for the copy is taken")};
}

}  // namespace zorvane
