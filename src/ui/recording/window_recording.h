#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

#include "core/machine_snapshot.h"
#include "trace/recorder.h"
#include "trace/recording_folder.h"
#include "ui/window/wall_clock_driver.h"

namespace zorvane {
struct Machine;
}

namespace zorvane::ui {

// Makes the folder a recording will be written into, if missing, and holds
// room for the recording on its disc until it is written; the reason when
// the folder cannot take it. Checked as the program starts, so the player
// hears of it before playing rather than when the game is over. Refused:
// the data folder `data_folder` and any folder inside it, whose files are
// the player's own; and a folder that already holds a recording, unless
// `replace` says to remove that recording's files (only those) first.
std::variant<trace::DiscRoom, QString> prepare_recording_folder(const QString& folder,
                                                                const QString& data_folder,
                                                                bool replace);

// The recording of a game played in the window: it begins from the machine
// as start-up left it and hears every tick, every input of the player's
// that reached the machine, every draw and every answer, until the program
// ends. Whatever runs after that (a tick due in the same moment, a draw) is
// no part of it.
class WindowRecording final : public WallClockDriver::Listener {
 public:
  // `random` is the machine's random source; it tells this recording every
  // draw from now on. `ended` says whether the program has ended.
  WindowRecording(const Machine& m, trace::RecordingRandom& random, QStringList header,
                  std::function<bool()> ended);
  ~WindowRecording() override;
  WindowRecording(const WindowRecording&) = delete;
  WindowRecording& operator=(const WindowRecording&) = delete;

  void ticked(TimerId id) override;
  void took_input(const PlayerInput& input) override;
  void answered(bool yes);

  // Nothing more goes in: the machine as it stands now is the end.
  void stop();
  bool stopped() const { return end_.has_value(); }

  // Writes the recording into `folder` with copies of the saved files in
  // `data_folder`. Without one (the game's files are not what this game
  // wrote) it carries no copies, and a file of that name in the folder,
  // which the replay would compare, is left as it is and told. The reason,
  // on failure.
  std::optional<QString> finish(const QString& folder, const std::optional<QString>& data_folder);

 private:
  void stop_once_ended();

  const Machine& machine_;
  trace::RecordingRandom& random_;
  trace::Recorder recorder_;
  std::function<bool()> ended_;
  std::optional<MachineImage> end_;
};

}  // namespace zorvane::ui
