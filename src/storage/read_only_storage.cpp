/*
 * Reads pass to the wrapped storage; writes and set-asides touch nothing and return the reason
 * given at construction.
 */
#include "storage/read_only_storage.h"

namespace zorvane {

ReadOnlyStorage::ReadOnlyStorage(std::unique_ptr<Storage> files, QString reason)
    : files_(std::move(files)), reason_(std::move(reason)) {}

StoredBytes ReadOnlyStorage::read(SavedFile file) {
  return files_->read(file);
}

std::optional<QString> ReadOnlyStorage::write(SavedFile /*file*/, const QByteArray& /*bytes*/) {
  return reason_;
}

SetAside ReadOnlyStorage::set_aside(SavedFile /*file*/) {
  // Not moved, and saves_over_it is false because this storage never overwrites the file left in
  // place.
  return {false, reason_, false};
}

}  // namespace zorvane
