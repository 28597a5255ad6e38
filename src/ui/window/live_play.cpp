#include "ui/window/live_play.h"

#include <QDateTime>
#include <QDebug>
#include <QLineEdit>

#include "core/message_caption.h"
#include "core/splash.h"
#include "machine/start_up.h"
#include "storage/game_file.h"
#include "storage/high_score_file.h"
#include "ui/settings/window_comforts.h"
#include "ui/side_windows/entername_form.h"
#include "ui/window/machine_window.h"
#include "ui/window/splash_window.h"
#include "windows/name_entry.h"

namespace zorvane::ui {

namespace {

// The window's timers as the window creates them, on a clock that starts at
// 0 now: the machine runs exactly as in the script driver.
void start_window_clock(Machine& m, WallClockDriver& clock) {
  m.timers = Scheduler{};
  m.timers.disable(TimerId::Timer1);
  clock.start();
}

}  // namespace

LivePlay::LivePlay(MachineWindow& window) : window_(window) {}

LivePlay::~LivePlay() = default;

void LivePlay::show_splash(std::unique_ptr<SplashWindow> shown) {
  if (splash_shown_ || loaded_) return;
  splash_shown_ = true;
  Machine& m = window_.machine();
  Software_Form_Load(m);
  // The machine window's timers start as it loads; until then only the
  // splash's Timer1 runs.
  for (const TimerSpec& t : kTimerTable) {
    if (t.id != TimerId::Timer1) m.timers.disable(t.id);
  }
  splash_ = shown ? std::move(shown) : std::make_unique<SplashWindow>();
  splash_->show();
  window_.wall_clock().start();
}

void LivePlay::splash_finished() {
  // Timer1's handler is still running; the window loads once it has returned.
  QMetaObject::invokeMethod(
      &window_, [this] { load(); }, Qt::QueuedConnection);
}

void LivePlay::load() {
  if (loaded_) return;
  loaded_ = true;
  Machine& m = window_.machine();
  WallClockDriver& clock = window_.wall_clock();
  // Started without a splash, the window still has what the splash sets.
  if (!splash_shown_) Software_Form_Load(m);
  if (splash_) splash_->hide();
  window_.comforts().place_window();
  window_.show();
  window_.comforts().window_shown();

  start_window_clock(m, clock);
  SavedValues saved;
  clock.input([this, &saved] { saved = read_data_folder(); });
  // Reading may have stopped at a message about a damaged file; the
  // machine's timers start once the player has read it.
  // A signal heard during that message has ended the program with the
  // files as they were.
  if (ended_) return;
  start_window_clock(m, clock);
  clock.input([&m, &saved] { boot_machine(m, saved); });
  started_ = true;
  booted();
}

SavedValues LivePlay::read_data_folder() {
  Machine& m = window_.machine();
  const DataFolder folder = resolve_data_folder(window_.data_folder_sources());
  if (folder.ok()) {
    data_path_ = folder.path;
    folder_ = open_data_folder(folder.path, &QDateTime::currentDateTime);
    m.storage = folder_.storage.get();
    for (const QString& left : folder_.left_over) {
      qWarning().noquote() << "zorvane: cannot remove the unfinished save" << left;
    }
    if (!folder_.use.can_save()) {
      m.out.message(MessageKind::warning, message_caption(),
                    QStringLiteral("This game will not be saved: %1. You can play, but the "
                                   "books and the high scores will stay as they are.")
                        .arg(folder_.use.reason));
    }
  } else {
    m.out.message(MessageKind::critical, message_caption(),
                  QStringLiteral("The game has nowhere to keep its files: %1. You can "
                                 "play, but the books and the high scores will not be "
                                 "saved.")
                      .arg(folder.error));
  }
  return read_saved_files(m);
}

bool LivePlay::files_are_the_games_own() const {
  return !ended_by_signal_ && !data_path_.isEmpty() && folder_.storage && folder_.use.can_save() &&
         folder_.storage->failed_writes().isEmpty();
}

void LivePlay::menu_chosen(MenuCommand command) {
  window_.wall_clock().input(MenuInput{command});
}

// The window never just closes: every request to close it is leaving the
// game, which saves and may ask for a name first.
void LivePlay::close_requested() {
  if (!started_ || ended_) return;
  window_.wall_clock().input(CloseInput{});
}

void LivePlay::hide_machine_window() {
  window_.hide();
}

void LivePlay::open_help() {
  window_.show_help_page();
}

void LivePlay::end_program() {
  if (ended_) return;
  ended_ = true;
  window_.end_event_loop();
}

void LivePlay::end_on_signal() {
  if (ended_) return;
  Machine& m = window_.machine();
  window_.outputs().send_messages_to_stderr();
  ended_by_signal_ = true;
  // Until start-up has put the saved values in the machine, the machine
  // holds nothing worth keeping, and nothing must be written over the files.
  if (started_) {
    // Winnings waiting for a name go into the table under the name as it
    // stands, rather than being lost with the program.
    if (m.windows.entername.open) {
      if (const auto* form =
              dynamic_cast<EnternameForm*>(window_.side_windows().form(SideWindow::Entername))) {
        m.windows.entername.text1 = form->name_box()->text();
      }
      accept_name(m, m.windows.entername.text1);
    }
    write_game_file(m);
    write_high_score_file(m);
  }
  m.out.end_program();
}

int LivePlay::exit_status() const {
  return folder_.storage && !folder_.storage->failed_writes().isEmpty() ? 1 : 0;
}

}  // namespace zorvane::ui
