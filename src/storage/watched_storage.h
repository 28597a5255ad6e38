#pragma once

#include <QStringList>
#include <memory>

#include "storage/storage.h"

namespace zorvane {

// Passes everything on to the storage it wraps and remembers every write
// that failed, so a program can end with a failure status after a lost save.
class WatchedStorage final : public Storage {
 public:
  explicit WatchedStorage(std::unique_ptr<Storage> files);

  StoredBytes read(SavedFile file) override;
  std::optional<QString> write(SavedFile file, const QByteArray& bytes) override;
  SetAside set_aside(SavedFile file) override;

  // The reasons, in order.
  const QStringList& failed_writes() const { return failed_writes_; }

 private:
  std::unique_ptr<Storage> files_;
  QStringList failed_writes_;
};

}  // namespace zorvane
