#pragma once

#include <memory>

#include "storage/storage.h"

namespace zorvane {

// The saved files of a folder this copy may read but not save into: reads
// go through, while writes and moves are refused with the reason and leave
// the folder as it is.
class ReadOnlyStorage final : public Storage {
 public:
  ReadOnlyStorage(std::unique_ptr<Storage> files, QString reason);

  StoredBytes read(SavedFile file) override;
  std::optional<QString> write(SavedFile file, const QByteArray& bytes) override;
  SetAside set_aside(SavedFile file) override;

 private:
  std::unique_ptr<Storage> files_;
  QString reason_;
};

}  // namespace zorvane
