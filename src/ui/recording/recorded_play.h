#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "ui/window/live_play.h"

namespace zorvane::trace {
class RecordingRandom;
}

namespace zorvane::ui {

class WindowRecording;

// The player's own game, recorded into a folder from the moment start-up
// has booted the machine until the program ends.
class RecordedPlay final : public LivePlay {
 public:
  // `random` is the machine's random source, which tells the recording
  // every draw; `header` says what the recording is.
  RecordedPlay(MachineWindow& window, trace::RecordingRandom& random, QString folder,
               QStringList header);
  ~RecordedPlay() override;

  void end_on_signal() override;
  // Writes the recording, with the saved files when the game wrote them
  // itself.
  std::optional<QString> finish() override;

 private:
  void booted() override;

  trace::RecordingRandom& random_;
  QString folder_;
  QStringList header_;
  std::unique_ptr<WindowRecording> recording_;
};

}  // namespace zorvane::ui
