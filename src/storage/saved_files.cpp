/*
 * Loads both saved files through the machine's storage, falling back to fresh values, and gathers
 * every problem into one warning. read_one reads and parses one file. A missing file passes
 * silently. An unreadable or damaged file is set aside through the storage, and set_aside_notice
 * words what happened from the SetAside it gets back. A FIFO, device or socket is only reported.
 */
#include "storage/saved_files.h"

#include <QStringList>

#include "core/machine.h"
#include "core/message_caption.h"
#include "storage/storage.h"

namespace zorvane {

namespace {

// The phrases a notice uses for one file: what it held, and what takes its place.
struct FileRole {
  const char* contents;
  const char* fresh_start;
};

FileRole role_of(SavedFile file) {
  return file == SavedFile::game
             ? FileRole{"The saved machine", "the machine starts with fresh books"}
             : FileRole{"The high-score table", "the table starts empty"};
}

// Keeps a file that cannot be used out of harm's way and says what happened.
QString set_aside_notice(Machine& m, SavedFile file, const QString& fault) {
  const FileRole role = role_of(file);
  const QString name = saved_file_name(file);
  const SetAside aside = m.storage->set_aside(file);
  const QString head = QStringLiteral("%1 in %2 %3").arg(QLatin1String(role.contents), name, fault);
  if (aside.moved) {
    return QStringLiteral("%1. It has been kept as %2 and %3.")
        .arg(head, aside.detail, QLatin1String(role.fresh_start));
  }
  // Not moved, and nothing will save over it, as with a read-only storage, so the file survives
  // untouched.
  if (!aside.saves_over_it) {
    return QStringLiteral("%1. It stays where it is, as this game saves nothing (%2), and %3.")
        .arg(head, aside.detail, QLatin1String(role.fresh_start));
  }
  // Not moved, yet the next save will overwrite it, so the player is told to copy it now.
  return QStringLiteral(
             "%1. It could not be moved aside (%2), so %3 and the file will be replaced when "
             "you leave the game; copy it elsewhere now to keep it.")
      .arg(head, aside.detail, QLatin1String(role.fresh_start));
}

template <typename T>
T read_one(Machine& m, SavedFile file, Parsed<T> (*parse)(const QByteArray&), T fresh,
           QStringList& notices) {
  // Without a storage there is nothing to read and nothing to report.
  if (!m.storage) return fresh;
  const StoredBytes stored = m.storage->read(file);
  switch (stored.status) {
    case StoredBytes::Status::missing:
      return fresh;
    case StoredBytes::Status::unreadable:
      notices << set_aside_notice(m, file, QStringLiteral("cannot be read (%1)").arg(stored.error));
      return fresh;
    // Neither read nor set aside; the notice only says it was left in place.
    case StoredBytes::Status::not_a_file:
      notices << QStringLiteral(
                     "%1 in %2 cannot be read (%3). It has been left where it is and %4.")
                     .arg(QLatin1String(role_of(file).contents), saved_file_name(file),
                          stored.error, QLatin1String(role_of(file).fresh_start));
      return fresh;
    case StoredBytes::Status::present:
      break;
  }
  Parsed<T> parsed = parse(stored.bytes);
  // A parse failure sets the file aside just as a read failure does, with the damage's reason in
  // the notice.
  if (parsed.ok()) return std::move(*parsed.value);
  notices << set_aside_notice(m, file, QStringLiteral("is damaged: %1").arg(parsed.damage.reason));
  return fresh;
}

}  // namespace

SavedValues read_saved_files(Machine& m) {
  QStringList notices;
  // A braced initializer runs left to right, so the game file's notice always comes before the
  // table's.
  SavedValues values{read_one(m, SavedFile::game, &parse_game_file, fresh_game_data(), notices),
                     read_one(m, SavedFile::high_scores, &parse_high_score_file,
                              empty_high_score_table(), notices)};
  // Both files' notices go out together, separated by blank lines.
  if (!notices.isEmpty()) {
    m.out.message(MessageKind::warning, message_caption(), notices.join(QStringLiteral("\n\n")));
  }
  return values;
}

}  // namespace zorvane
