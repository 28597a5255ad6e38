#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "storage/storage.h"

namespace zorvane {

// The places the data folder may come from, strongest first. The drivers
// fill this from their options and the process environment.
struct DataFolderSources {
  // --data-dir
  QString option;
  // ZORVANE_DATA_DIR; empty counts as unset.
  QString environment;
  // The folder that holds the program, used when it can be written to.
  QString program_dir;
  // The per-user data folder, the last resort.
  QString user_dir;
};

struct DataFolder {
  QString path;
  // Why no folder could be used; empty when `path` is good.
  QString error;

  bool ok() const { return error.isEmpty(); }
};

// Picks the folder for game.dat and hscore.dat and creates it when needed.
DataFolder resolve_data_folder(const DataFolderSources& sources);

// The saved files in a folder on disk. Writes go to a temporary file that
// replaces the old one only once it is complete.
class DataFolderStorage final : public Storage {
 public:
  // The clock stamps the names of files set aside.
  using Clock = std::function<QDateTime()>;
  DataFolderStorage(QString folder, Clock clock);

  StoredBytes read(SavedFile file) override;
  std::optional<QString> write(SavedFile file, const QByteArray& bytes) override;
  SetAside set_aside(SavedFile file) override;

  QString path_of(SavedFile file) const;

 private:
  QString folder_;
  Clock clock_;
};

}  // namespace zorvane
