#pragma once

#include <QString>
#include <memory>

#include "storage/open_data_folder.h"
#include "storage/saved_files.h"
#include "ui/window/window_mode.h"

namespace zorvane::ui {

class MachineWindow;

// The player's own game: the splash, then the window on the data folder's
// files, which every way of leaving saves.
class LivePlay : public WindowMode {
 public:
  explicit LivePlay(MachineWindow& window);
  ~LivePlay() override;

  void show_splash(std::unique_ptr<SplashWindow> shown) override;
  void load() override;
  SplashWindow* splash() const override { return splash_.get(); }
  bool loaded() const override { return loaded_; }
  bool started() const override { return started_; }

  void menu_chosen(MenuCommand command) override;
  void close_requested() override;

  void splash_finished() override;
  void hide_machine_window() override;
  void open_help() override;
  void end_program() override;

  void end_on_signal() override;
  int exit_status() const override;

 protected:
  // Start-up has put the saved values in the machine and booted it.
  virtual void booted() {}
  bool ended() const { return ended_; }
  // Where the game's files are kept, once start-up has found the folder.
  const QString& data_path() const { return data_path_; }
  // Whether the files in the data folder are the game's own: it saved them
  // itself, not a signal, and saving was neither refused nor failed.
  bool files_are_the_games_own() const;

  MachineWindow& window_;

 private:
  SavedValues read_data_folder();

  std::unique_ptr<SplashWindow> splash_;
  bool splash_shown_ = false;
  bool loaded_ = false;
  bool started_ = false;
  bool ended_ = false;
  bool ended_by_signal_ = false;
  OpenedDataFolder folder_;
  QString data_path_;
};

}  // namespace zorvane::ui
