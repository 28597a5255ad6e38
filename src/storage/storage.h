#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace zorvane {

struct Machine;

// The two files the machine keeps between runs.
enum class SavedFile : uint8_t { game, high_scores };
QString saved_file_name(SavedFile file);

struct StoredBytes {
  // not_a_file: a FIFO, device or socket stands in the file's place; it was
  // not read and is best left where it is.
  enum class Status : uint8_t { present, missing, unreadable, not_a_file };
  Status status = Status::missing;
  QByteArray bytes;
  // Why the file could not be read.
  QString error;
};

struct SetAside {
  bool moved = false;
  // The name the file now has, or why it could not be moved.
  QString detail;
  // Whether a file left in place will be overwritten by the next save; a
  // copy of the game that saves nothing leaves it as it is.
  bool saves_over_it = true;
};

// Where the saved files live. The window and the simulator keep them in the
// data folder; tests keep them in memory and can make writes fail.
class Storage {
 public:
  virtual ~Storage() = default;
  virtual StoredBytes read(SavedFile file) = 0;
  // Replaces the whole file, or leaves the old one untouched; on failure,
  // the reason.
  virtual std::optional<QString> write(SavedFile file, const QByteArray& bytes) = 0;
  // Moves a file out of the way under a name that no file has had, so a
  // damaged file is kept for the player and never overwritten.
  virtual SetAside set_aside(SavedFile file) = 0;
};

// Writes one file through the machine's storage. A failure is told to the
// player at once, as a lost save must never pass unnoticed, and returned.
bool store_file(Machine& m, SavedFile file, const QByteArray& bytes);

}  // namespace zorvane
