#include "ui/window/machine_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>

#include "core/message_caption.h"
#include "core/splash.h"
#include "machine/boot_machine.h"
#include "machine/input.h"
#include "machine/keyboard.h"
#include "machine/save_and_exit.h"
#include "storage/game_file.h"
#include "storage/high_score_file.h"
#include "trace/recorder.h"
#include "ui/recording/playback_status.h"
#include "ui/recording/window_recording.h"
#include "ui/side_windows/about_form.h"
#include "ui/side_windows/entername_form.h"
#include "ui/side_windows/help_page.h"
#include "ui/side_windows/highscore_form.h"
#include "ui/side_windows/side_window_style.h"
#include "ui/side_windows/statistics_form.h"
#include "ui/window/key_codes.h"
#include "ui/window/layout.h"
#include "ui/window/machine_view.h"
#include "ui/window/splash_window.h"
#include "ui/window/system_tools.h"
#include "ui/window/window_comforts.h"
#include "ui/window/window_place.h"
#include "windows/name_entry.h"
#include "windows/system_info.h"

namespace zorvane::ui {

MachineWindow::MachineWindow(MachineConfig config, RandomSource& random, sim::TraceWriter* trace,
                             WallClockDriver::Clock clock)
    : sounds_(config.program_dir + QLatin1String("/sounds")),
      outputs_(sounds_),
      machine_(outputs_, random, std::move(config)),
      clock_(machine_, std::move(clock)),
      view_(new MachineView(machine_, this)),
      sources_{{}, {}, machine_.config.program_dir, {}},
      open_help_([](const QUrl& page) { return QDesktopServices::openUrl(page); }),
      end_([] { QCoreApplication::exit(0); }),
      side_windows_([this](SideWindow w) { return make_side_form(w); }, this) {
  setObjectName(QStringLiteral("main"));
  setWindowTitle(QStringLiteral("Zorvane"));
  setCentralWidget(view_);
  view_->set_click_handler(
      [this](Control c) { clock_.input([this, c] { click(machine_, c); }, sim::click_line(c)); });
  menus_ = std::make_unique<MachineMenus>(menuBar(), [this](MenuCommand c) { menu_chosen(c); });
  menus_->show_checks(machine_.panel);
  comforts_ = std::make_unique<WindowComforts>(*this, *view_, sounds_);
  outputs_.attach(view_, menus_.get());
  outputs_.set_host(this);
  outputs_.set_trace(trace);
  // Keys reach the machine before any control of the window sees them.
  qApp->installEventFilter(this);

  resize_client({kCanvasWidth, kCanvasHeight});
}

MachineWindow::~MachineWindow() {
  qApp->removeEventFilter(this);
  clock_.set_listener(nullptr);
  outputs_.set_host(nullptr);
  outputs_.attach(nullptr, nullptr);
}

void MachineWindow::set_system_tools(std::unique_ptr<SystemRegistry> registry,
                                     std::unique_ptr<ProgramStarter> starter) {
  registry_ = std::move(registry);
  starter_ = std::move(starter);
}

void MachineWindow::resize_client(QSize client) {
  resize_face(*this, client);
}

void MachineWindow::use_player_settings(const QString& path) {
  comforts_->use_settings(path);
}

void MachineWindow::menu_chosen(MenuCommand command) {
  if (playing_back()) {
    // The machine plays what was recorded; the viewer's one machine command
    // is leaving.
    if (command == MenuCommand::exgam) leave_playback();
  } else {
    clock_.input([this, command] { menu_command(machine_, command); }, sim::menu_line(command));
  }
  // Qt has toggled the item it was chosen from; the panel says what is checked.
  menus_->show_checks(machine_.panel);
}

void MachineWindow::show_splash() {
  if (splash_shown_ || loaded_) return;
  splash_shown_ = true;
  Software_Form_Load(machine_);
  // The machine window's timers start as it loads; until then only the
  // splash's Timer1 runs.
  for (const TimerSpec& t : kTimerTable) {
    if (t.id != TimerId::Timer1) machine_.timers.disable(t.id);
  }
  splash_ = std::make_unique<SplashWindow>();
  splash_->show();
  clock_.start();
}

void MachineWindow::splash_finished() {
  // Timer1's handler is still running; the window loads once it has returned.
  QMetaObject::invokeMethod(
      this, [this] { load(); }, Qt::QueuedConnection);
}

// The window's timers as the window creates them, on a clock that starts at
// 0 now: the machine runs exactly as in the script driver.
void MachineWindow::start_window_clock() {
  machine_.timers = Scheduler{};
  machine_.timers.disable(TimerId::Timer1);
  clock_.start();
}

void MachineWindow::load() {
  if (loaded_) return;
  loaded_ = true;
  // Started without a splash, the window still has what the splash sets.
  if (!splash_shown_) Software_Form_Load(machine_);
  if (splash_) splash_->hide();
  comforts_->place_window();
  show();
  comforts_->window_shown();

  start_window_clock();
  SavedValues saved;
  clock_.input([this, &saved] { saved = read_data_folder(); });
  // Reading may have stopped at a message about a damaged file; the
  // machine's timers start once the player has read it.
  // A signal heard during that message has ended the program with the
  // files as they were.
  if (ended_) return;
  start_window_clock();
  clock_.input([this, &saved] { boot_machine(machine_, saved); });
  started_ = true;
  if (recording_random_) start_recording();
}

void MachineWindow::record(sim::RecordingRandom& random, QString folder, QStringList header) {
  Q_ASSERT(&machine_.random == &random);
  recording_random_ = &random;
  recording_folder_ = std::move(folder);
  recording_header_ = std::move(header);
}

// What start-up did (messages about damaged files included) is in the
// machine the recording starts from; from here on everything is recorded.
void MachineWindow::start_recording() {
  QStringList header = recording_header_;
  header << QStringLiteral("data folder: %1")
                .arg(data_path_.isEmpty() ? QStringLiteral("none") : data_path_);
  recording_ = std::make_unique<WindowRecording>(machine_, *recording_random_, std::move(header),
                                                 [this] { return ended_; });
  clock_.set_listener(recording_.get());
  outputs_.listen_to_answers([this](bool yes) { recording_->answered(yes); });
}

std::optional<QString> MachineWindow::finish_recording() {
  if (!recording_random_) return std::nullopt;
  if (!recording_) {
    return QStringLiteral("the program ended before the game started; nothing was recorded");
  }
  clock_.set_listener(nullptr);
  // The files in the data folder are the game's own only when it saved them
  // itself: not after a signal, and not when saving was refused or failed.
  const bool own_files = !ended_by_signal_ && !data_path_.isEmpty() && folder_.storage &&
                         folder_.use.can_save() && folder_.storage->failed_writes().isEmpty();
  return recording_->finish(recording_folder_,
                            own_files ? std::optional<QString>(data_path_) : std::nullopt);
}

SavedValues MachineWindow::read_data_folder() {
  const DataFolder folder = resolve_data_folder(sources_);
  if (folder.ok()) {
    data_path_ = folder.path;
    folder_ = open_data_folder(folder.path, &QDateTime::currentDateTime);
    machine_.storage = folder_.storage.get();
    for (const QString& left : folder_.left_over) {
      qWarning().noquote() << "zorvane: cannot remove the unfinished save" << left;
    }
    if (!folder_.use.can_save()) {
      machine_.out.message(MessageKind::warning, message_caption(),
                           QStringLiteral("This game will not be saved: %1. You can play, but the "
                                          "books and the high scores will stay as they are.")
                               .arg(folder_.use.reason));
    }
  } else {
    machine_.out.message(MessageKind::critical, message_caption(),
                         QStringLiteral("The game has nowhere to keep its files: %1. You can "
                                        "play, but the books and the high scores will not be "
                                        "saved.")
                             .arg(folder.error));
  }
  return read_saved_files(machine_);
}

// The window never just closes: every request to close it is leaving the
// game, which saves and may ask for a name first.
void MachineWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (playing_back()) {
    leave_playback();
    return;
  }
  if (!started_ || ended_) return;
  clock_.input([this] { save_and_exit(machine_); }, sim::close_line());
}

bool MachineWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !loaded_) return false;
  const auto* widget = qobject_cast<const QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  // A key travels from the widget with the focus up to the window; the
  // machine hears it once, at its first stop.
  const QWidget* first = focusWidget() ? focusWidget() : this;
  if (widget != first) return false;
  // Held keys repeat, as a held button on the cabinet does.
  if (const std::optional<int> code =
          key_code(*static_cast<const QKeyEvent*>(event), scan_codes_)) {
    clock_.input([this, c = *code] { Form_KeyDown(machine_, c); }, sim::key_line(*code));
  }
  return false;
}

std::unique_ptr<SideForm> MachineWindow::make_side_form(SideWindow window) {
  std::unique_ptr<SideForm> form;
  switch (window) {
    case SideWindow::Statistics:
      form = std::make_unique<StatisticsForm>(machine_, clock_, this);
      break;
    case SideWindow::Highscore:
      form = std::make_unique<HighscoreForm>(machine_, clock_, this);
      break;
    case SideWindow::Entername:
      form = std::make_unique<EnternameForm>(machine_, clock_);
      break;
    case SideWindow::frmAbout:
      form = std::make_unique<AboutForm>(
          machine_, clock_, [this] { run_system_info(); }, this);
      break;
  }
  return form;
}

void MachineWindow::run_system_info() {
  if (!registry_)
    registry_ = std::make_unique<IniRegistry>(registry_file_path(), registry_defaults());
  if (!starter_) starter_ = std::make_unique<ProcessStarter>();
  StartSysInfo(*registry_, *starter_, machine_.out);
}

void MachineWindow::show_side_window(SideWindow window) {
  side_windows_.show(window);
}

void MachineWindow::hide_side_window(SideWindow window) {
  side_windows_.hide(window);
}

void MachineWindow::side_window_changed(SideWindow window) {
  side_windows_.changed(window);
}

// A playback keeps its window, which holds the viewer's status line and
// way out, when the game it shows hid the machine.
void MachineWindow::hide_machine_window() {
  if (!playing_back()) hide();
}

// Without a browser to take the page (no launcher on the desktop), the page
// is read in a window of the program. A playback only tells of it: the
// viewer did not ask for the page.
void MachineWindow::open_help() {
  if (playing_back()) {
    playback_status_->note(QStringLiteral("The player opened the help page."));
    return;
  }
  const QUrl page = QUrl::fromLocalFile(help_page_path(machine_.config.program_dir));
  if (open_help_(page)) return;
  if (!help_window_) {
    help_window_ = std::make_unique<HelpWindow>(page, this);
    place_over(*help_window_, this);
  }
  help_window_->show();
  help_window_->raise();
  help_window_->activateWindow();
}

void MachineWindow::end_program() {
  if (playing_back()) {
    finish_playback();
    return;
  }
  if (ended_) return;
  ended_ = true;
  end_();
}

void MachineWindow::end_on_signal() {
  if (playing_back()) {
    leave_playback();
    return;
  }
  if (ended_) return;
  outputs_.send_messages_to_stderr();
  // The save a signal makes is no input of the player's: the recording
  // ends on the machine as the signal found it.
  if (recording_) recording_->stop();
  ended_by_signal_ = true;
  // Until start-up has put the saved values in the machine, the machine
  // holds nothing worth keeping, and nothing must be written over the files.
  if (started_) {
    // Winnings waiting for a name go into the table under the name as it
    // stands, rather than being lost with the program.
    if (machine_.windows.entername.open) {
      if (const auto* form =
              dynamic_cast<EnternameForm*>(side_windows_.form(SideWindow::Entername))) {
        machine_.windows.entername.text1 = form->name_box()->text();
      }
      accept_name(machine_, machine_.windows.entername.text1);
    }
    write_game_file(machine_);
    write_high_score_file(machine_);
  }
  machine_.out.end_program();
}

int MachineWindow::exit_status() const {
  return folder_.storage && !folder_.storage->failed_writes().isEmpty() ? 1 : 0;
}

}  // namespace zorvane::ui
