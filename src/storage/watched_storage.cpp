/*
 * Forwards every call to the wrapped storage. Each failed write is recorded as "file name:
 * reason", and the error is returned unchanged.
 */
#include "storage/watched_storage.h"

namespace zorvane {

WatchedStorage::WatchedStorage(std::unique_ptr<Storage> files) : files_(std::move(files)) {}

StoredBytes WatchedStorage::read(SavedFile file) {
  return files_->read(file);
}

std::optional<QString> WatchedStorage::write(SavedFile file, const QByteArray& bytes) {
  std::optional<QString> error = files_->write(file, bytes);
  // Successful writes leave no trace, so the list only grows.
  if (error) failed_writes_ << QStringLiteral("%1: %2").arg(saved_file_name(file), *error);
  return error;
}

SetAside WatchedStorage::set_aside(SavedFile file) {
  return files_->set_aside(file);
}

}  // namespace zorvane
