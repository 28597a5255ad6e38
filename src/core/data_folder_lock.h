#pragma once

#include <QLockFile>
#include <QString>
#include <cstdint>

namespace zorvane {

// Whether this copy of the program may save into its data folder.
struct FolderUse {
  enum class Kind : uint8_t { own, in_use, unwritable };
  Kind kind = Kind::own;
  // Why nothing can be saved, in words about the folder; empty when owned.
  QString reason;

  bool can_save() const { return kind == Kind::own; }
};

// The lock of a data folder. While one copy of the program holds it, a
// second copy on the same folder learns that saving would overwrite the
// first one's books. A lock left by a copy that ended without letting go
// (a crash, a kill) is taken over; a game can run for hours, so age alone
// never makes a lock stale. The lock goes with the object.
class DataFolderLock {
 public:
  explicit DataFolderLock(const QString& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Tries once, without waiting.
  FolderUse claim();

 private:
  QString folder_;
  QLockFile lock_;
};

// The name of the lock's file in the data folder.
QString data_folder_lock_name();

}  // namespace zorvane
