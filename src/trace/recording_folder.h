#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>

namespace zorvane::trace {

// The names of every file a recording folder may hold: the script, the
// snapshots, the ticks and the copies of the saved files. A folder holds
// nothing else of a recording's, so these are all a replacement removes.
QStringList recording_file_names();

// Which of those files are in `folder`, in the order above.
QStringList recording_files_in(const QString& folder);

// Whether `names` (files of a recording folder) are the copies of the saved
// files alone, with no script or snapshot beside them: a folder like that
// is a data folder more likely than a recording.
bool only_saved_file_copies(const QStringList& names);

// Removes the files of a recording from `folder`, and nothing else in it.
// The reason, when one cannot be removed.
std::optional<QString> remove_recording(const QString& folder);

// About what a recording of an evening's play takes on the disc: its two
// snapshots, the copies of the saved files, and a tick line for every tick
// of a few hours; the moments a run keeps take about as much.
inline constexpr int64_t kRecordingRoom = int64_t{1} << 20;

// Room held on the disc of a folder by a file without a name: the bytes
// are written and synced, so a full disc says so now rather than when the
// recording is written, and the room is still there then. The kernel gives
// it back when the program ends, however it ends, so nothing is left in the
// folder.
class DiscRoom {
 public:
  DiscRoom() = default;
  ~DiscRoom() { release(); }
  DiscRoom(DiscRoom&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  DiscRoom& operator=(DiscRoom&& other) noexcept;
  DiscRoom(const DiscRoom&) = delete;
  DiscRoom& operator=(const DiscRoom&) = delete;

  // Gives the room back, for what it was held for to be written.
  void release();

 private:
  friend std::variant<DiscRoom, QString> hold_disc_room(const QString& folder, int64_t bytes);
  explicit DiscRoom(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// Holds `bytes` of room in `folder`; the system's reason when the folder
// cannot be written or its disc has no such room.
std::variant<DiscRoom, QString> hold_disc_room(const QString& folder, int64_t bytes);

}  // namespace zorvane::trace
