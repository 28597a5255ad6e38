#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "machine/menu_commands.h"
#include "ui/window/splash_window.h"

namespace zorvane::ui {

// How the window runs: the player's own game, perhaps recorded, or a
// recording played back. The machine, its face, its clock and its side
// windows are the same in every mode; what the player's commands do, where
// the files are kept, what the machine's requests to the program mean and
// how the program ends are the mode's.
class WindowMode {
 public:
  virtual ~WindowMode() = default;

  // The program's start: the splash (`shown`, when the program put it on
  // the screen before it made the window, or else a new one), then the
  // window loads. A playback is under way from the moment it is made, and
  // has neither.
  virtual void show_splash(std::unique_ptr<SplashWindow> /*shown*/) {}
  virtual void load() {}
  virtual SplashWindow* splash() const { return nullptr; }
  virtual bool loaded() const = 0;
  // Whether the machine holds what it plays with: until then nothing may be
  // written over the saved files.
  virtual bool started() const = 0;

  // The player's own commands to the window.
  virtual void menu_chosen(MenuCommand command) = 0;
  virtual void close_requested() = 0;

  // What the machine asks of the program beyond its face.
  virtual void splash_finished() {}
  virtual void hide_machine_window() = 0;
  virtual void open_help() = 0;
  virtual void end_program() = 0;

  // SIGINT, SIGTERM or SIGHUP.
  virtual void end_on_signal() = 0;
  // 1 once a save has failed, so a lost save shows in the exit status too.
  virtual int exit_status() const { return 0; }
  // Once the program has ended: writes what the mode leaves behind; the
  // reason when it could not be written whole.
  virtual std::optional<QString> finish() { return std::nullopt; }
};

}  // namespace zorvane::ui
