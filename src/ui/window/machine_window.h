#pragma once

#include <QGuiApplication>
#include <QMainWindow>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "core/machine.h"
#include "storage/data_folder.h"
#include "ui/side_windows/help_window.h"
#include "ui/side_windows/side_window_set.h"
#include "ui/window/key_codes.h"
#include "ui/window/machine_menus.h"
#include "ui/window/sound_player.h"
#include "ui/window/wall_clock_driver.h"
#include "ui/window/window_mode.h"
#include "ui/window/window_outputs.h"

namespace zorvane {
class ProgramStarter;
class SystemRegistry;
}  // namespace zorvane

namespace zorvane::trace {
class RecordingRandom;
}

namespace zorvane::ui {

class DeadEndHint;
class MachineView;
class Playback;
class PlaybackRandom;
class PlaybackStatus;
class WindowComforts;

// The machine window: the cabinet face with its menu bar, driven by the wall
// clock, and the windows around it (the splash before it, the side windows
// beside it). It holds the machine and no rule of its own: keys and clicks
// go to the machine, and what the machine sends out is shown. What the
// window's own commands mean, which files it plays on and how it ends are
// its mode's: the player's game (perhaps recorded) or a playback.
class MachineWindow : public QMainWindow {
 public:
  // `trace`, when given, hears every event the window shows. `clock` stands
  // in for the wall clock in tests.
  MachineWindow(MachineConfig config, RandomSource& random, trace::TraceWriter* trace = nullptr,
                WallClockDriver::Clock clock = {});
  ~MachineWindow() override;

  // Where the data folder may come from; by default the program's folder.
  void set_data_folder_sources(DataFolderSources sources) { sources_ = std::move(sources); }
  const DataFolderSources& data_folder_sources() const { return sources_; }
  // How "Online Help" hands its page to the desktop, by default to its
  // browser; false when the desktop cannot show it, and the program then
  // shows the page in a window of its own.
  void set_help_opener(std::function<bool(const QUrl&)> open) { open_help_ = std::move(open); }
  // What ends the program; by default the event loop of the application.
  void set_end_handler(std::function<void()> end) { end_ = std::move(end); }
  // The registry and the program starter of "System Info...".
  void set_system_tools(std::unique_ptr<SystemRegistry> registry,
                        std::unique_ptr<ProgramStarter> starter);

  // The player's settings file (face size, place, full screen, volume);
  // without one nothing is remembered between runs.
  void use_player_settings(const QString& path);

  // The program starts: the splash window `Software` shows and its timer
  // runs on the wall clock. When the machine says the splash is done, the
  // window loads. `shown` is the splash when the program has shown it
  // before making the window, so that its first frame waits for nothing the
  // window makes. The sound cues are made once the splash is out.
  void show_splash(std::unique_ptr<SplashWindow> shown = nullptr) {
    mode_->show_splash(std::move(shown));
    load_sounds_soon();
  }
  // The machine window loads, once: it shows where the player left it, or
  // else in the middle of the screen; its clock starts at 0, and the machine
  // starts up (data folder, saved files, the face, the boot show).
  void load() { mode_->load(); }
  bool loaded() const { return mode_->loaded(); }
  // Whether start-up has read the saved files and put them in the machine;
  // until then nothing may be written over them.
  bool started() const { return mode_->started(); }

  // Records the game into `folder` from the moment start-up has booted the
  // machine until the program ends; `random` is the machine's random
  // source, which tells the recording every draw. Given before load();
  // `header` says what the recording is.
  void record(trace::RecordingRandom& random, QString folder, QStringList header);
  // Plays the recording in `folder` in real time instead of a game, on
  // `random`, the machine's random source, and on files kept in memory:
  // the player's data folder is never opened. Given instead of
  // show_splash(). The reason, when the folder holds no recording that can
  // be played.
  std::optional<QString> play_back(const QString& folder, PlaybackRandom& random);
  // The playback, while one plays.
  Playback* playback() const { return playback_; }
  PlaybackStatus* playback_status() const;
  QAction* pause_item() const;

  // SIGINT, SIGTERM or SIGHUP: both files are saved and the program ends.
  // A playback just ends.
  void end_on_signal() { mode_->end_on_signal(); }
  // 1 once a save has failed, so a lost save shows in the exit status too.
  int exit_status() const { return mode_->exit_status(); }
  // Once the program has ended: writes the recording, with the saved files
  // when the game wrote them itself. The reason, when there is a recording
  // and it could not be written whole.
  std::optional<QString> finish_recording() { return mode_->finish(); }

  Machine& machine() { return machine_; }
  MachineView& view() { return *view_; }
  MachineMenus& menus() { return *menus_; }
  WindowComforts& comforts() { return *comforts_; }
  WindowOutputs& outputs() { return outputs_; }
  DeadEndHint& dead_end_hint() { return *dead_end_hint_; }
  const SoundPlayer& sounds() const { return sounds_; }
  const WallClockDriver& wall_clock() const { return clock_; }
  WallClockDriver& wall_clock() { return clock_; }
  SplashWindow* splash() const { return mode_->splash(); }
  // The help page shown inside the program; null until it has been needed.
  HelpWindow* help_window() const { return help_window_.get(); }
  SideWindowSet& side_windows() { return side_windows_; }

  // Gives the face this client size; the window grows by its menu bar.
  void resize_client(QSize client);
  // The help page, handed to the desktop, or else read in a window of the
  // program.
  void show_help_page();
  // The program's event loop ends.
  void end_event_loop() { end_(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void use_mode(std::unique_ptr<WindowMode> mode);
  // Makes the sound cues as the event loop comes round again, after the
  // first frame, which does not wait for them; the first cue of the boot
  // show is seconds away.
  void load_sounds_soon();
  std::unique_ptr<SideForm> make_side_form(SideWindow window);
  void run_system_info();

  SoundPlayer sounds_;
  WindowOutputs outputs_;
  Machine machine_;
  WallClockDriver clock_;
  MachineView* view_;
  std::unique_ptr<MachineMenus> menus_;
  std::unique_ptr<WindowComforts> comforts_;
  std::unique_ptr<DeadEndHint> dead_end_hint_;
  DataFolderSources sources_;
  std::unique_ptr<SystemRegistry> registry_;
  std::unique_ptr<ProgramStarter> starter_;
  std::function<bool(const QUrl&)> open_help_;
  std::unique_ptr<HelpWindow> help_window_;
  // Whether a key event's scan code tells the key's place on the keyboard.
  const ScanCodes scan_codes_ = scan_codes_of_platform(QGuiApplication::platformName());
  std::function<void()> end_;
  // Side windows go before the machine they show, and the mode, which may
  // write what they showed, before them.
  SideWindowSet side_windows_;
  std::unique_ptr<WindowMode> mode_;
  Playback* playback_ = nullptr;
};

}  // namespace zorvane::ui
