#include "ui/machine_window.h"

#include <QMenuBar>
#include <QScreen>

#include "presentation/input.h"
#include "ui/layout.h"
#include "ui/machine_view.h"

namespace zorvane::ui {

MachineWindow::MachineWindow(MachineConfig config, RandomSource& random, sim::TraceWriter* trace,
                             QWidget* parent)
    : QMainWindow(parent),
      sounds_(config.program_dir + QLatin1String("/sounds")),
      outputs_(sounds_),
      machine_(outputs_, random, std::move(config)),
      clock_(machine_),
      view_(new MachineView(machine_, this)) {
  setWindowTitle(QStringLiteral("Zorvane"));
  setCentralWidget(view_);
  view_->set_click_handler([this](Control c) { clock_.input([this, c] { click(machine_, c); }); });
  menus_ = std::make_unique<MachineMenus>(menuBar(), [this](MenuCommand c) { menu_chosen(c); });
  menus_->show_checks(machine_.panel);
  outputs_.attach(view_, menus_.get());
  outputs_.set_trace(trace);

  resize_client({kCanvasWidth, kCanvasHeight});
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

MachineWindow::~MachineWindow() {
  outputs_.attach(nullptr, nullptr);
}

void MachineWindow::resize_client(QSize client) {
  resize(client.width(), client.height() + menuBar()->sizeHint().height());
}

void MachineWindow::menu_chosen(MenuCommand command) {
  clock_.input([this, command] { menu_command(machine_, command); });
  // Qt has toggled the item it was chosen from; the panel says what is checked.
  menus_->show_checks(machine_.panel);
}

void MachineWindow::start_machine() {
  clock_.start();
  // The splash window has already come and gone when this window loads.
  machine_.timers.disable(TimerId::Timer1);
  // The machine's start-up (pictures, saved files, reels, boot show) runs
  // here, at virtual time 0, inside this one input.
  clock_.input([] {});
}

}  // namespace zorvane::ui
