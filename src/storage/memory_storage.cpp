/*
 * Keeps saved files in maps and makes reads or writes fail when a test asks for it.
 */
#include "storage/memory_storage.h"

namespace zorvane {

StoredBytes MemoryStorage::read(SavedFile file) {
  // An entry in unreadable takes precedence over any bytes held for the same file.
  if (const auto bad = unreadable.find(file); bad != unreadable.end()) {
    return {StoredBytes::Status::unreadable, {}, bad->second};
  }
  const auto it = files.find(file);
  if (it == files.end()) return {StoredBytes::Status::missing, {}, {}};
  return {StoredBytes::Status::present, it->second, {}};
}

std::optional<QString> MemoryStorage::write(SavedFile file, const QByteArray& bytes) {
  if (write_error) return write_error;
  files[file] = bytes;
  return std::nullopt;
}

SetAside MemoryStorage::set_aside(SavedFile file) {
  // The counter runs across every file set aside, whichever file it is, so names go .damaged-1,
  // .damaged-2 and so on; a file never written is set aside as empty bytes.
  const QString name = saved_file_name(file) + QStringLiteral(".damaged-%1").arg(aside.size() + 1);
  aside.emplace_back(name, files[file]);
  files.erase(file);
  unreadable.erase(file);
  return {true, name};
}

}  // namespace zorvane
