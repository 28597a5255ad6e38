#pragma once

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

// The lock of a data folder: a lock the kernel keeps on the open file
// `zorvane.lock`. While one copy of the program holds it, a second copy on
// the same folder learns that saving would overwrite the first one's books.
// The kernel lets go of it however its holder ends (a crash, a kill), so
// nothing a copy leaves behind, whatever the file holds, keeps a folder
// locked; and however long a game runs, its lock never goes stale. The
// file holds who locked it, for the message a second copy gives, and is
// never read to decide anything. The lock goes with the object; the file
// stays, since removing it could let two copies lock two different files.
class DataFolderLock {
 public:
  explicit DataFolderLock(const QString& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Tries once, without waiting. Something in the file's place that is not
  // a plain file of the folder's own (a FIFO, a link, a folder) is refused,
  // and never waited on.
  FolderUse claim();

 private:
  QString folder_;
  int fd_ = -1;
};

// The name of the lock's file in the data folder.
QString data_folder_lock_name();

}  // namespace zorvane
