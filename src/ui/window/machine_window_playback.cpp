// The machine window as it plays back a recording.
#include "ui/window/machine_window.h"

#include <QLineEdit>
#include <QMenu>

#include "storage/memory_storage.h"
#include "ui/recording/playback_random.h"
#include "ui/recording/playback_status.h"
#include "ui/recording/playback_step.h"
#include "ui/recording/recording_timeline.h"
#include "ui/side_windows/entername_form.h"
#include "ui/window/layout.h"
#include "ui/window/machine_view.h"
#include "ui/window/window_comforts.h"

namespace zorvane::ui {

// Nothing changes before all the checks pass: a window that already runs a game or shows the
// splash refuses, and the machine must hold this very PlaybackRandom, since each step runs against
// it. It returns a reason on failure, or nullopt once the steps are scheduled.
std::optional<QString> MachineWindow::play_back(const QString& folder, PlaybackRandom& random) {
  if (loaded_ || splash_shown_) return QStringLiteral("the window already runs a game");
  if (&machine_.random != &random) {
    return QStringLiteral("the machine does not draw from the playback's random source");
  }
  // The reader gives either the timeline or the reason it could not be read, and that reason is
  // passed back unchanged.
  std::variant<RecordingTimeline, QString> read = read_recording_timeline(folder);
  if (const auto* reason = std::get_if<QString>(&read)) return *reason;
  const RecordingTimeline& timeline = std::get<RecordingTimeline>(read);
  // The machine is put back to the recording's start state; if that fails, the reason names the
  // folder.
  if (!put_back(machine_, timeline.start)) {
    return QStringLiteral("the machine cannot take the start of %1").arg(folder);
  }
  // From here on the machine writes to an in-memory store that the window owns in
  // playback_storage_.
  playback_storage_ = std::make_unique<MemoryStorage>();
  machine_.storage = playback_storage_.get();
  playback_random_ = &random;
  // Any fault the random source reports ends the playback, with the fault's reason shown.
  random.on_fault([this](const QString& reason) { stop_playback(reason); });
  // Message boxes take the recorded answers in order from playback_answers_, and text meant for a
  // window goes to the status note instead.
  outputs_.run_unattended({[this] {
                             // Unanswered, a box is closed: No.
                             if (playback_answers_.empty()) return false;
                             // Each answer is used once, so the next box takes the next recorded
                             // answer.
                             const bool yes = playback_answers_.front();
                             playback_answers_.pop_front();
                             return yes;
                           },
                           [this](const QString& text) { playback_status_->note(text); }});
  // The viewer's inputs are refused, while timed steps still run.
  clock_.refuse_inputs(true);
  // Once loaded_ is true, a second play_back is refused by the first check.
  loaded_ = true;
  started_ = true;

  playback_status_ = std::make_unique<PlaybackStatus>(*this, folder);
  comforts_->menu().menu()->addSeparator();
  pause_item_ = comforts_->menu().menu()->addAction(QStringLiteral("Pause"));
  pause_item_->setObjectName(QStringLiteral("pauseplayback"));
  pause_item_->setCheckable(true);
  // A toggle of the Pause item goes through pause_playback, like any other pause.
  connect(pause_item_, &QAction::toggled, this, [this](bool on) { pause_playback(on); });
  resize_client({kCanvasWidth, kCanvasHeight});
  comforts_->place_window();
  show();
  comforts_->window_shown();
  // This comes after show() so the view, the menu checks and the open side windows match the
  // restored start state.
  show_whole_machine();

  // Each command is captured by value, because the timeline is a local that is gone when play_back
  // returns.
  for (const TimedCommand& step : timeline.steps) {
    clock_.run_at(step.at, [this, command = step.command] { run_playback_step(command); });
  }
  // Queued after every step, so a step recorded at end_ms still runs before the finish.
  clock_.run_at(timeline.end_ms, [this] { finish_playback(); });
  // Virtual time starts at the snapshot's own timer time, so a step recorded at 5200 after a start
  // at 5000 runs 200 ms in.
  clock_.start_at(timeline.start.timers.now());
  return std::nullopt;
}

// Side windows are only opened here, never hidden; one the state marks closed is left as it is.
void MachineWindow::show_whole_machine() {
  view_->update();
  menus_->show_checks(machine_.panel);
  const SideWindows& w = machine_.windows;
  const std::pair<SideWindow, bool> open[] = {{SideWindow::Statistics, w.statistics.open},
                                              {SideWindow::Highscore, w.highscore.open},
                                              {SideWindow::Entername, w.entername.open},
                                              {SideWindow::frmAbout, w.about.open}};
  for (const auto& [window, is_open] : open) {
    if (is_open) side_windows_.show(window);
  }
}

// The free function of the same name runs the command; any reason it returns stops the whole
// playback.
void MachineWindow::run_playback_step(const sim::Command& command) {
  if (const std::optional<QString> failed =
          zorvane::ui::run_playback_step(machine_, *playback_random_, playback_answers_, command)) {
    stop_playback(*failed);
    return;
  }
  // The name box shows what the player typed, as it did then.
  const bool typed = std::holds_alternative<sim::TypeCommand>(command) ||
                     std::holds_alternative<sim::NameCommand>(command);
  // The cast gives null when the form is not an EnternameForm; the text is copied only for a
  // typing command.
  if (auto* form = dynamic_cast<EnternameForm*>(side_windows_.form(SideWindow::Entername));
      typed && form) {
    form->name_box()->setText(machine_.windows.entername.text1);
  }
}

void MachineWindow::pause_playback(bool paused) {
  // After a halt, pause and resume do nothing, so a finished or stopped playback cannot be
  // restarted.
  if (!playing_back() || clock_.halted()) return;
  if (paused) {
    clock_.pause();
  } else {
    clock_.resume();
  }
  // This keeps the item in step when the pause comes from somewhere other than the item itself.
  if (pause_item_->isChecked() != paused) pause_item_->setChecked(paused);
  playback_status_->show_state(paused ? PlaybackStatus::State::paused
                                      : PlaybackStatus::State::playing);
}

// The recording has come to its end; the window stays, as the game left
// it, until the viewer leaves.
void MachineWindow::finish_playback() {
  // Finish and stop both halt the clock, so whichever comes first decides the state shown.
  if (clock_.halted()) return;
  clock_.halt();
  pause_item_->setEnabled(false);
  playback_status_->show_state(PlaybackStatus::State::finished);
}

void MachineWindow::stop_playback(const QString& reason) {
  if (clock_.halted()) return;
  clock_.halt();
  pause_item_->setEnabled(false);
  playback_status_->show_state(PlaybackStatus::State::stopped, reason);
}

// Leaving a playback saves nothing and asks for no name: the game was not
// the viewer's.
void MachineWindow::leave_playback() {
  // The ended_ flag makes leaving happen only once; the clock halts before the windows hide, so no
  // step runs meanwhile.
  if (ended_) return;
  ended_ = true;
  clock_.halt();
  // Hides each side window that show_whole_machine may have opened.
  for (const SideWindow w : {SideWindow::Statistics, SideWindow::Highscore, SideWindow::Entername,
                             SideWindow::frmAbout}) {
    side_windows_.hide(w);
  }
  end_();
}

}  // namespace zorvane::ui
