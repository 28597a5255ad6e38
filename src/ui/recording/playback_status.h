#pragma once

#include <QString>

class QLabel;
class QMainWindow;

namespace zorvane::ui {

// The line under the machine in a playback: what is played and how it
// stands on the left, the machine's latest message on the right. It sits
// outside the cabinet, so the face and the caption stay as the player saw
// them.
class PlaybackStatus {
 public:
  enum class State { playing, paused, finished, stopped };

  PlaybackStatus(QMainWindow& window, const QString& folder);

  // `reason` says why a playback stopped before its end.
  void show_state(State state, const QString& reason = {});
  // A message the machine gave, which in a playback opens no box.
  void note(const QString& text);

  State state() const { return state_; }
  QString state_text() const;
  QString note_text() const;

 private:
  QString folder_;
  QLabel* state_label_;
  QLabel* note_label_;
  State state_ = State::playing;
};

}  // namespace zorvane::ui
