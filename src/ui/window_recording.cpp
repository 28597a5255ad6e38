/*
 * Records a game as it is played: each timer tick and input line goes into the recorder together
 * with the machine, and every random draw goes in through the hook on the random source. Once the
 * ended check reports the end, the machine's final state is captured and recording stops. After
 * that, finish writes the recording into a folder. The recording carries the saved files, or the
 * paths to them when they are kept in a data folder.
 */
#include "ui/window_recording.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "core/storage.h"

namespace zorvane::ui {

std::optional<QString> prepare_recording_folder(const QString& folder) {
  // A folder that cannot be made is reported by name; nothing further is tried.
  if (!QDir().mkpath(folder)) return QStringLiteral("%1 cannot be made").arg(folder);
  // A file written and taken away again is the only sure test: permissions
  // alone do not tell of a read-only mount.
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".zorvane-probe-XXXXXX")));
  // The probe file removes itself when it goes out of scope, so a passing test leaves the folder
  // as it was.
  if (!probe.open()) {
    return QStringLiteral("nothing can be written into %1: %2").arg(folder, probe.errorString());
  }
  return std::nullopt;
}

WindowRecording::WindowRecording(const Machine& m, sim::RecordingRandom& random, QStringList header,
                                 std::function<bool()> ended)
    : machine_(m),
      random_(random),
      recorder_(m, std::move(header), /*draws_recorded=*/true),
      ended_(std::move(ended)) {
  // From here on, each random draw is recorded as it is made.
  random_.record_into(&recorder_);
}

WindowRecording::~WindowRecording() {
  // Unhooks the recorder, since it is a member and would otherwise be left dangling in the random
  // source.
  random_.record_into(nullptr);
}

void WindowRecording::ticked(TimerId id) {
  if (stopped()) return;
  // The event is recorded before the end is checked, so the event that ends the game is recorded
  // too.
  recorder_.ticked(machine_, id);
  stop_once_ended();
}

void WindowRecording::took_input(const QString& line) {
  if (stopped()) return;
  recorder_.input(machine_, line);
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
  // The end state is captured once. Unhooking the random source keeps draws after the end out of
  // the recording.
  end_ = capture(machine_);
  random_.record_into(nullptr);
}

std::optional<QString> WindowRecording::finish(const QString& folder,
                                               const std::optional<QString>& data_folder) {
  // Stops first, so end_ holds a final state even when the game never ended.
  stop();
  QStringList kept;
  for (const SavedFile file : {SavedFile::game, SavedFile::high_scores}) {
    const QString name = saved_file_name(file);
    if (data_folder) {
      // With a data folder, the saved files stay where they are and only their paths are passed to
      // the recorder.
      kept << QDir(*data_folder).filePath(name);
      continue;
    }
    const QString stale = QDir(folder).filePath(name);
    // Without one, copies left in the recording folder by an earlier run are removed. A file that
    // cannot be removed stops the finish with its path.
    if (QFileInfo::exists(stale) && !QFile::remove(stale)) {
      return QStringLiteral("cannot remove %1").arg(stale);
    }
  }
  return recorder_.finish(*end_, folder, kept);
}

}  // namespace zorvane::ui
