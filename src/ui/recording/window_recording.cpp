#include "ui/recording/window_recording.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "storage/storage.h"

namespace zorvane::ui {

namespace {

// Whether `folder` is `data_folder` or lies inside it, by the folders
// themselves rather than their names: a link or a second mount of the data
// folder is the data folder all the same.
bool within_data_folder(const QString& folder, const QString& data_folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path data = QFile::encodeName(data_folder).toStdString();
  // A folder still to be made lies where its nearest existing parent does.
  fs::path at = fs::absolute(QFile::encodeName(folder).toStdString(), error).lexically_normal();
  while (!error && !fs::exists(at, error) && at != at.root_path()) at = at.parent_path();
  at = fs::canonical(at, error);
  if (error || !fs::is_directory(data, error)) return false;
  for (;;) {
    if (fs::equivalent(at, data, error)) return true;
    if (at == at.root_path()) return false;
    at = at.parent_path();
  }
}

}  // namespace

std::variant<trace::DiscRoom, QString> prepare_recording_folder(const QString& folder,
                                                                const QString& data_folder,
                                                                bool replace) {
  // The recording keeps copies under the saved files' own names; in the
  // data folder they would be the player's files. A data folder inside the
  // recording folder is safe: a recording writes nothing below its folder.
  if (!data_folder.isEmpty() && within_data_folder(folder, data_folder)) {
    return QStringLiteral(
               "%1 is the data folder %2 or lies inside it, where the game keeps the player's "
               "files; record into a folder of its own")
        .arg(folder, data_folder);
  }
  if (!QDir().mkpath(folder)) return QStringLiteral("%1 cannot be made").arg(folder);
  const QStringList earlier = trace::recording_files_in(folder);
  if (trace::only_saved_file_copies(earlier)) {
    return QStringLiteral(
               "%1 holds %2 but no recording: they may be a player's saved files, and are left "
               "as they are; record into another folder")
        .arg(folder, earlier.join(QStringLiteral(", ")));
  }
  if (!earlier.isEmpty() && !replace) {
    return QStringLiteral(
               "%1 already holds a recording (%2); record into another folder, or add --replace "
               "to replace it")
        .arg(folder, earlier.join(QStringLiteral(", ")));
  }
  // Real bytes, synced: an empty file fits on a full disc, and permissions
  // alone do not tell of a read-only mount.
  std::variant<trace::DiscRoom, QString> room =
      trace::hold_disc_room(folder, trace::kRecordingRoom);
  if (const QString* why = std::get_if<QString>(&room)) {
    return QStringLiteral("a recording cannot be written into %1: %2").arg(folder, *why);
  }
  if (replace) {
    if (const std::optional<QString> failed = trace::remove_recording(folder)) return *failed;
  }
  return room;
}

WindowRecording::WindowRecording(const Machine& m, trace::RecordingRandom& random,
                                 QStringList header, std::function<bool()> ended)
    : machine_(m),
      random_(random),
      recorder_(m, std::move(header), /*draws_recorded=*/true),
      ended_(std::move(ended)) {
  random_.record_into(&recorder_);
}

WindowRecording::~WindowRecording() {
  random_.record_into(nullptr);
}

void WindowRecording::ticked(TimerId id) {
  if (stopped()) return;
  recorder_.ticked(machine_, id);
  stop_once_ended();
}

void WindowRecording::took_input(const PlayerInput& input) {
  if (stopped()) return;
  recorder_.input(machine_, input);
  stop_once_ended();
}

void WindowRecording::answered(bool yes) {
  if (!stopped()) recorder_.answered(yes);
}

// The tick or input that ended the program is the last thing recorded.
void WindowRecording::stop_once_ended() {
  if (ended_()) stop();
}

void WindowRecording::stop() {
  if (stopped()) return;
  end_ = capture(machine_);
  random_.record_into(nullptr);
}

std::optional<QString> WindowRecording::finish(const QString& folder,
                                               const std::optional<QString>& data_folder) {
  stop();
  QStringList kept;
  for (const SavedFile file : {SavedFile::game, SavedFile::high_scores}) {
    const QString name = saved_file_name(file);
    if (data_folder) {
      kept << QDir(*data_folder).filePath(name);
      continue;
    }
    // Whatever it is, this recording did not write it.
    const QString stranger = QDir(folder).filePath(name);
    if (QFileInfo::exists(stranger) || QFileInfo(stranger).isSymLink()) {
      return QStringLiteral("%1 is not this recording's and is left as it is").arg(stranger);
    }
  }
  return recorder_.finish(*end_, folder, kept);
}

}  // namespace zorvane::ui
