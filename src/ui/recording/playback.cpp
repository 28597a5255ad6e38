#include "ui/recording/playback.h"

#include <QLineEdit>
#include <QMenu>

#include "storage/memory_storage.h"
#include "ui/recording/playback_random.h"
#include "ui/recording/playback_status.h"
#include "ui/recording/playback_step.h"
#include "ui/recording/recording_timeline.h"
#include "ui/settings/window_comforts.h"
#include "ui/side_windows/entername_form.h"
#include "ui/window/layout.h"
#include "ui/window/machine_menus.h"
#include "ui/window/machine_view.h"
#include "ui/window/machine_window.h"

namespace zorvane::ui {

Playback::Playback(MachineWindow& window, PlaybackRandom& random)
    : window_(window), random_(random) {}

Playback::~Playback() = default;

std::optional<QString> Playback::play(const QString& folder) {
  Machine& m = window_.machine();
  if (&m.random != &random_) {
    return QStringLiteral("the machine does not draw from the playback's random source");
  }
  std::variant<RecordingTimeline, QString> read = read_recording_timeline(folder);
  if (const auto* reason = std::get_if<QString>(&read)) return *reason;
  const RecordingTimeline& timeline = std::get<RecordingTimeline>(read);
  if (!put_back(m, timeline.start)) {
    return QStringLiteral("the machine cannot take the start of %1").arg(folder);
  }
  storage_ = std::make_unique<MemoryStorage>();
  m.storage = storage_.get();
  random_.on_fault([this](const QString& reason) { stop(reason); });
  window_.outputs().run_unattended({[this] {
                                      // Unanswered, a box is closed: No.
                                      if (answers_.empty()) return false;
                                      const bool yes = answers_.front();
                                      answers_.pop_front();
                                      return yes;
                                    },
                                    [this](const QString& text) { status_->note(text); }});
  WallClockDriver& clock = window_.wall_clock();
  clock.refuse_inputs(true);

  status_ = std::make_unique<PlaybackStatus>(window_, folder);
  QMenu* view_menu = window_.comforts().menu().menu();
  view_menu->addSeparator();
  pause_item_ = view_menu->addAction(QStringLiteral("Pause"));
  pause_item_->setObjectName(QStringLiteral("pauseplayback"));
  pause_item_->setCheckable(true);
  // The machine's own keys do nothing in a playback; P is free to pause it.
  pause_item_->setShortcut(QKeySequence(Qt::Key_P));
  QObject::connect(pause_item_, &QAction::toggled, &window_, [this](bool on) { pause(on); });
  window_.resize_client({kCanvasWidth, kCanvasHeight});
  window_.comforts().place_window();
  window_.show();
  window_.comforts().window_shown();
  show_whole_machine();

  for (const TimedCommand& step : timeline.steps) {
    clock.run_at(step.at, [this, command = step.command] { run_step(command); });
  }
  clock.run_at(timeline.end_ms, [this] { finish_playing(); });
  clock.start_at(timeline.start.timers.now());
  return std::nullopt;
}

void Playback::show_whole_machine() {
  const Machine& m = window_.machine();
  window_.view().update();
  window_.menus().show_checks(m.panel);
  const SideWindows& w = m.windows;
  const std::pair<SideWindow, bool> open[] = {{SideWindow::Statistics, w.statistics.open},
                                              {SideWindow::Highscore, w.highscore.open},
                                              {SideWindow::Entername, w.entername.open},
                                              {SideWindow::frmAbout, w.about.open}};
  for (const auto& [window, is_open] : open) {
    if (is_open) window_.side_windows().show(window);
  }
}

void Playback::run_step(const trace::RecordingLine& command) {
  Machine& m = window_.machine();
  if (const std::optional<QString> failed = run_playback_step(m, random_, answers_, command)) {
    stop(*failed);
    return;
  }
  // The name box shows what the player typed, as it did then.
  const auto* input = std::get_if<PlayerInput>(&command);
  const bool typed = input != nullptr && (std::holds_alternative<TypeInput>(*input) ||
                                          std::holds_alternative<NameInput>(*input));
  if (auto* form = dynamic_cast<EnternameForm*>(window_.side_windows().form(SideWindow::Entername));
      typed && form) {
    form->name_box()->setText(m.windows.entername.text1);
  }
}

// The machine plays what was recorded; the viewer's one machine command is
// leaving.
void Playback::menu_chosen(MenuCommand command) {
  if (command == MenuCommand::exgam) leave();
}

void Playback::close_requested() {
  leave();
}

// A playback keeps its window, which holds the viewer's status line and way
// out, when the game it shows hid the machine.
void Playback::hide_machine_window() {}

// The viewer did not ask for the page: the playback only tells of it.
void Playback::open_help() {
  status_->note(QStringLiteral("The player opened the help page."));
}

void Playback::end_program() {
  finish_playing();
}

void Playback::end_on_signal() {
  leave();
}

void Playback::pause(bool paused) {
  WallClockDriver& clock = window_.wall_clock();
  if (clock.halted()) return;
  if (paused) {
    clock.pause();
  } else {
    clock.resume();
  }
  if (pause_item_->isChecked() != paused) pause_item_->setChecked(paused);
  status_->show_state(paused ? PlaybackStatus::State::paused : PlaybackStatus::State::playing);
}

// The recording has come to its end; the window stays, as the game left it,
// until the viewer leaves.
void Playback::finish_playing() {
  WallClockDriver& clock = window_.wall_clock();
  if (clock.halted()) return;
  clock.halt();
  pause_item_->setEnabled(false);
  status_->show_state(PlaybackStatus::State::finished);
}

void Playback::stop(const QString& reason) {
  WallClockDriver& clock = window_.wall_clock();
  if (clock.halted()) return;
  clock.halt();
  pause_item_->setEnabled(false);
  status_->show_state(PlaybackStatus::State::stopped, reason);
}

// Leaving a playback saves nothing and asks for no name: the game was not
// the viewer's.
void Playback::leave() {
  if (ended_) return;
  ended_ = true;
  window_.wall_clock().halt();
  for (const SideWindow w : {SideWindow::Statistics, SideWindow::Highscore, SideWindow::Entername,
                             SideWindow::frmAbout}) {
    window_.side_windows().hide(w);
  }
  window_.end_event_loop();
}

}  // namespace zorvane::ui
