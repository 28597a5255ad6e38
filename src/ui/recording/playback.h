#pragma once

#include <QString>
#include <deque>
#include <memory>
#include <optional>

#include "trace/recording_lines.h"
#include "ui/window/window_mode.h"

class QAction;

namespace zorvane {
class Storage;
}

namespace zorvane::ui {

class MachineWindow;
class PlaybackRandom;
class PlaybackStatus;

// A recording played in real time instead of a game, on files kept in
// memory: the player's data folder is never opened, nothing is saved and
// nobody is asked for a name. The viewer may pause it and leave; the
// machine's own keys and buttons do nothing.
class Playback final : public WindowMode {
 public:
  // `random` is the machine's random source, which draws only what the
  // recording holds.
  Playback(MachineWindow& window, PlaybackRandom& random);
  ~Playback() override;

  // Starts playing the recording in `folder`; the reason when the folder
  // holds no recording that can be played.
  std::optional<QString> play(const QString& folder);

  bool loaded() const override { return true; }
  bool started() const override { return true; }

  void menu_chosen(MenuCommand command) override;
  void close_requested() override;

  void hide_machine_window() override;
  void open_help() override;
  void end_program() override;

  void end_on_signal() override;

  // View > Pause: virtual time stands still, and goes on from there.
  void pause(bool paused);
  PlaybackStatus* status() const { return status_.get(); }
  QAction* pause_item() const { return pause_item_; }

 private:
  // Shows the machine as it stands, all of it: after a snapshot took its
  // place, nothing told the face what changed.
  void show_whole_machine();
  void run_step(const trace::RecordingLine& command);
  void finish_playing();
  void stop(const QString& reason);
  void leave();

  MachineWindow& window_;
  PlaybackRandom& random_;
  std::unique_ptr<Storage> storage_;
  std::unique_ptr<PlaybackStatus> status_;
  std::deque<bool> answers_;
  QAction* pause_item_ = nullptr;
  bool ended_ = false;
};

}  // namespace zorvane::ui
