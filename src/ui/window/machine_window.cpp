/*
 * Builds the sound player, the outputs, the machine and the wall-clock driver in that order, then
 * routes clicks, menu commands and keys into the clock's input. Every window command, close
 * request and start-up step goes to the current mode, which use_mode swaps in and also hands to
 * the outputs. record and play_back replace the live mode, but only before anything has loaded or
 * shown a splash. Side forms, the system-info tools and the help window are made only when first
 * needed.
 */
#include "ui/window/machine_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenuBar>

#include "trace/recorder.h"
#include "ui/recording/playback.h"
#include "ui/recording/recorded_play.h"
#include "ui/settings/window_comforts.h"
#include "ui/settings/window_place.h"
#include "ui/side_windows/about_form.h"
#include "ui/side_windows/entername_form.h"
#include "ui/side_windows/highscore_form.h"
#include "ui/side_windows/side_window_style.h"
#include "ui/side_windows/statistics_form.h"
#include "ui/window/dead_end_hint.h"
#include "ui/window/key_codes.h"
#include "ui/window/layout.h"
#include "ui/window/live_play.h"
#include "ui/window/machine_view.h"
#include "ui/window/system_tools.h"
#include "windows/system_info.h"

namespace zorvane::ui {

// The outputs take the sound player, the machine takes the outputs and the clock takes the
// machine. The declaration order sounds_, outputs_, machine_, clock_ is what lets each be built
// from the one before it.
MachineWindow::MachineWindow(MachineConfig config, RandomSource& random, trace::TraceWriter* trace,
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
  view_->set_click_handler([this](Control c) { clock_.input(ClickInput{c}); });
  // menus_ is assigned only after make_unique returns, but the lambda reads it only when an item
  // is triggered, which happens later.
  menus_ = std::make_unique<MachineMenus>(menuBar(), [this](MenuCommand c) {
    mode_->menu_chosen(c);
    // Qt has toggled the item it was chosen from; the panel says what is
    // checked.
    menus_->show_checks(machine_.panel);
  });
  // Puts the check marks in line with the panel before any command has been chosen.
  menus_->show_checks(machine_.panel);
  comforts_ = std::make_unique<WindowComforts>(*this, *view_, sounds_);
  // Only the player's own game can be helped on; a playback is watched.
  dead_end_hint_ = std::make_unique<DeadEndHint>(*this, machine_, [this] {
    const auto* live = dynamic_cast<const LivePlay*>(mode_.get());
    return live && live->started();
  });
  // The outputs get the view, menus, side windows and trace before the first mode exists, so a
  // mode can send out from its first call.
  outputs_.attach(view_, menus_.get());
  outputs_.show_side_windows_in(&side_windows_);
  outputs_.set_trace(trace);
  use_mode(std::make_unique<LivePlay>(*this));
  // Keys reach the machine before any control of the window sees them.
  qApp->installEventFilter(this);

  resize_client({kCanvasWidth, kCanvasHeight});
}

MachineWindow::~MachineWindow() {
  qApp->removeEventFilter(this);
  // The mode goes first, while the outputs and side windows it may use still exist. The outputs
  // then drop their pointers to it and to the view.
  mode_.reset();
  outputs_.set_mode(nullptr);
  outputs_.show_side_windows_in(nullptr);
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

void MachineWindow::use_mode(std::unique_ptr<WindowMode> mode) {
  mode_ = std::move(mode);
  outputs_.set_mode(mode_.get());
}

void MachineWindow::load_sounds_soon() {
  QMetaObject::invokeMethod(
      this, [this] { sounds_.load(); }, Qt::QueuedConnection);
}

void MachineWindow::record(trace::RecordingRandom& random, QString folder, QStringList header) {
  Q_ASSERT(&machine_.random == &random);
  // Recording replaces the live mode, so it must come before anything that mode would have loaded
  // or shown.
  Q_ASSERT(!loaded() && !splash());
  use_mode(std::make_unique<RecordedPlay>(*this, random, std::move(folder), std::move(header)));
}

std::optional<QString> MachineWindow::play_back(const QString& folder, PlaybackRandom& random) {
  if (loaded() || splash()) return QStringLiteral("the window already runs a game");
  auto playback = std::make_unique<Playback>(*this, random);
  // A folder that cannot be played is discarded, and the live mode stays in place.
  if (std::optional<QString> failed = playback->play(folder)) return failed;
  // playback_ only borrows the playback; mode_ owns it from the next line on.
  playback_ = playback.get();
  use_mode(std::move(playback));
  load_sounds_soon();
  return std::nullopt;
}

PlaybackStatus* MachineWindow::playback_status() const {
  return playback_ ? playback_->status() : nullptr;
}

QAction* MachineWindow::pause_item() const {
  return playback_ ? playback_->pause_item() : nullptr;
}

void MachineWindow::closeEvent(QCloseEvent* event) {
  // The window never closes by itself; the mode decides what closing means.
  event->ignore();
  mode_->close_requested();
}

bool MachineWindow::eventFilter(QObject* watched, QEvent* event) {
  // Before load, keys go to the widgets alone.
  if (event->type() != QEvent::KeyPress || !loaded()) return false;
  const auto* widget = qobject_cast<const QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  // A key travels from the widget with the focus up to the window; the
  // machine hears it once, at its first stop.
  const QWidget* first = focusWidget() ? focusWidget() : this;
  // A key typed in the focused view reaches this filter for the view and again for the main
  // window. Only the view's stop, the first, feeds the machine.
  if (widget != first) return false;
  // Held keys repeat, as a held button on the cabinet does.
  if (const std::optional<int> code =
          key_code(*static_cast<const QKeyEvent*>(event), scan_codes_)) {
    clock_.input(KeyInput{*code});
  }
  // Returns false every time, so the widgets still get each key after the machine has heard it.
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
  // The registry and starter given by set_system_tools are used as they are; defaults are made
  // only when none were given.
  if (!registry_)
    registry_ = std::make_unique<IniRegistry>(registry_file_path(), registry_defaults());
  if (!starter_) starter_ = std::make_unique<ProcessStarter>();
  StartSysInfo(*registry_, *starter_, machine_.out);
}

// Without a browser to take the page (no launcher on the desktop), the page
// is read in a window of the program.
void MachineWindow::show_help_page() {
  const QUrl page = QUrl::fromLocalFile(help_page_path(machine_.config.program_dir));
  if (open_help_(page)) return;
  // Made once and reused, so repeated requests show and raise the same window.
  if (!help_window_) {
    help_window_ = std::make_unique<HelpWindow>(page, this);
    place_over(*help_window_, this);
  }
  help_window_->show();
  help_window_->raise();
  help_window_->activateWindow();
}

}  // namespace zorvane::ui
