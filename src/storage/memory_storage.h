#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "storage/storage.h"

namespace zorvane {

// Saved files held in memory: a run that must leave no files behind, and
// tests that look at what was written or make writing fail.
class MemoryStorage final : public Storage {
 public:
  StoredBytes read(SavedFile file) override;
  std::optional<QString> write(SavedFile file, const QByteArray& bytes) override;
  SetAside set_aside(SavedFile file) override;

  std::map<SavedFile, QByteArray> files;
  // Files moved aside, under the names they were given.
  std::vector<std::pair<QString, QByteArray>> aside;
  // While set, every write fails with this reason and changes nothing.
  std::optional<QString> write_error;
  // Files that exist but cannot be read, with the reason.
  std::map<SavedFile, QString> unreadable;
};

}  // namespace zorvane
