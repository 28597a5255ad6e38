#include "ui/recording/recorded_play.h"

#include "ui/recording/window_recording.h"
#include "ui/window/machine_window.h"

namespace zorvane::ui {

RecordedPlay::RecordedPlay(MachineWindow& window, trace::RecordingRandom& random, QString folder,
                           QStringList header)
    : LivePlay(window), random_(random), folder_(std::move(folder)), header_(std::move(header)) {}

RecordedPlay::~RecordedPlay() {
  window_.wall_clock().set_listener(nullptr);
  window_.outputs().listen_to_answers({});
}

// What start-up did (messages about damaged files included) is in the
// machine the recording starts from; from here on everything is recorded.
void RecordedPlay::booted() {
  QStringList header = header_;
  header << QStringLiteral("data folder: %1")
                .arg(data_path().isEmpty() ? QStringLiteral("none") : data_path());
  recording_ = std::make_unique<WindowRecording>(window_.machine(), random_, std::move(header),
                                                 [this] { return ended(); });
  window_.wall_clock().set_listener(recording_.get());
  window_.outputs().listen_to_answers([this](bool yes) { recording_->answered(yes); });
}

void RecordedPlay::end_on_signal() {
  // The save a signal makes is no input of the player's: the recording
  // ends on the machine as the signal found it.
  if (!ended() && recording_) recording_->stop();
  LivePlay::end_on_signal();
}

std::optional<QString> RecordedPlay::finish() {
  if (!recording_) {
    return QStringLiteral("the program ended before the game started; nothing was recorded");
  }
  window_.wall_clock().set_listener(nullptr);
  return recording_->finish(
      folder_, files_are_the_games_own() ? std::optional<QString>(data_path()) : std::nullopt);
}

}  // namespace zorvane::ui
