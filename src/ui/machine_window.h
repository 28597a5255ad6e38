#pragma once

#include <QMainWindow>
#include <memory>

#include "core/machine.h"
#include "ui/machine_menus.h"
#include "ui/sound_player.h"
#include "ui/wall_clock_driver.h"
#include "ui/window_outputs.h"

namespace zorvane::ui {

class MachineView;

// The machine window: the cabinet face with its menu bar, driven by the wall
// clock. It holds the machine and no rule of its own.
class MachineWindow : public QMainWindow {
 public:
  // `trace`, when given, hears every event the window shows.
  MachineWindow(MachineConfig config, RandomSource& random, sim::TraceWriter* trace = nullptr,
                QWidget* parent = nullptr);
  ~MachineWindow() override;

  // The machine window has loaded: its clock starts at 0 and the machine
  // starts up. Call once, after show().
  void start_machine();

  Machine& machine() { return machine_; }
  MachineView& view() { return *view_; }
  MachineMenus& menus() { return *menus_; }
  const WallClockDriver& wall_clock() const { return clock_; }

  // Gives the face this client size; the window grows by its menu bar.
  void resize_client(QSize client);

 private:
  void menu_chosen(MenuCommand command);

  SoundPlayer sounds_;
  WindowOutputs outputs_;
  Machine machine_;
  WallClockDriver clock_;
  MachineView* view_;
  std::unique_ptr<MachineMenus> menus_;
};

}  // namespace zorvane::ui
