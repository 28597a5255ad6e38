/*
 * Names the two saved files and writes one through the machine's storage. Any failure becomes a
 * critical message that says which file was lost and why.
 */
#include "storage/storage.h"

#include "core/machine.h"
#include "core/message_caption.h"

namespace zorvane {

QString saved_file_name(SavedFile file) {
  return file == SavedFile::game ? QStringLiteral("game.dat") : QStringLiteral("hscore.dat");
}

bool store_file(Machine& m, SavedFile file, const QByteArray& bytes) {
  // With no storage set, the write still counts as failed, with its own reason, so the player
  // hears of it.
  const std::optional<QString> error =
      m.storage ? m.storage->write(file, bytes) : QStringLiteral("no data folder is set");
  if (!error) return true;
  const QString what = file == SavedFile::game ? QStringLiteral("The machine's books and settings")
                                               : QStringLiteral("The high-score table");
  m.out.message(
      MessageKind::critical, message_caption(),
      QStringLiteral("%1 could not be saved to %2: %3.").arg(what, saved_file_name(file), *error));
  return false;
}

}  // namespace zorvane
