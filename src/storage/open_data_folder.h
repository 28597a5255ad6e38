#pragma once

#include <QStringList>
#include <memory>

#include "storage/data_folder.h"
#include "storage/data_folder_lock.h"
#include "storage/watched_storage.h"

namespace zorvane {

// A data folder as one copy of the program uses it: the folder's lock,
// held for as long as this lives, and the storage of the saved files.
struct OpenedDataFolder {
  std::unique_ptr<DataFolderLock> lock;
  FolderUse use;
  // Reads the files; writes them only when `use` allows, else refuses with
  // its reason. Remembers every failed write.
  std::unique_ptr<WatchedStorage> storage;
  // Temporaries of an unfinished save that could not be removed.
  QStringList left_over;
};

// Claims the folder before anything in it is read or written. A copy that
// holds the lock clears away the temporaries a killed save left behind.
OpenedDataFolder open_data_folder(const QString& folder, DataFolderStorage::Clock clock);

}  // namespace zorvane
