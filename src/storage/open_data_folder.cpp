/*
 * Opens a data folder for one copy of the program: first claim the lock, then choose storage that
 * fits the claim.
 */
#include "storage/open_data_folder.h"

#include "storage/read_only_storage.h"
#include "storage/save_temporaries.h"

namespace zorvane {

OpenedDataFolder open_data_folder(const QString& folder, DataFolderStorage::Clock clock) {
  OpenedDataFolder opened;
  opened.lock = std::make_unique<DataFolderLock>(folder);
  // The claim comes first, so a copy that does not own the folder never removes temporaries
  // another copy's save may still be using.
  opened.use = opened.lock->claim();
  std::unique_ptr<Storage> files = std::make_unique<DataFolderStorage>(folder, std::move(clock));
  if (opened.use.can_save()) {
    opened.left_over = remove_save_temporaries(folder);
  } else {
    // The folder storage is wrapped, not replaced, so reads still reach the files on disk.
    files = std::make_unique<ReadOnlyStorage>(std::move(files), opened.use.reason);
  }
  opened.storage = std::make_unique<WatchedStorage>(std::move(files));
  return opened;
}

}  // namespace zorvane
