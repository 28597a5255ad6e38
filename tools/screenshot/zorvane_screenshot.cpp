// Opens the machine window on a clock of its own, lets the boot show run to
// its end and saves what a player sees: the machine at its native size and
// at one and a half times that, the statistics window and the high-score
// table. With --all it also saves the splash, the name entry and the about
// box, for a look at every window.
// Usage: zorvane-screenshot OUTPUT_DIR [--all] (see take-screenshots).
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <array>

#include "core/machine.h"
#include "core/random_source.h"
#include "machine/menu_commands.h"
#include "ui/window/machine_window.h"
#include "ui/window/program_icon.h"
#include "ui/window/splash_window.h"
#include "windows/name_entry.h"

namespace {

using zorvane::ui::MachineWindow;

// A clock the tool moves by hand, so every picture shows the same moment.
struct HandClock {
  int64_t now = 0;
};

void run_until(MachineWindow& window, HandClock& clock, int64_t t) {
  clock.now = t;
  window.wall_clock().catch_up();
  QApplication::processEvents();
}

// Books of a machine that has been played for an evening.
void keep_some_books(zorvane::MachineState& s) {
  s.money_in = 1284.75F;
  s.money_out = 1009.2F;
  s.hopper = 125;
  s.cashbox = 1059.75F;
  s.drift = 17.36F;
  s.streak_pot = 6.12F;
  s.last_win = 4;
}

void fill_the_table(zorvane::MachineState& s) {
  constexpr std::array<std::pair<const char*, float>, 10> kScores{{
      {"ROSIE       ", 62.4F},
      {"BIG DAVE    ", 48.1F},
      {"MAUREEN     ", 33.5F},
      {"KEV         ", 25.0F},
      {"LUCKY LOU   ", 19.8F},
      {"TEL         ", 12.6F},
      {"JAN         ", 9.4F},
      {"SID         ", 6.2F},
      {"PAT         ", 3.0F},
      {"NAN         ", 1.5F},
  }};
  for (std::size_t i = 0; i < kScores.size(); ++i) {
    s.hiscore_name[i] = QString::fromLatin1(kScores[i].first);
    s.hiscore_value[i] = kScores[i].second;
  }
}

bool save(QWidget& widget, const QDir& out, const char* name) {
  QApplication::processEvents();
  return widget.grab().save(out.filePath(QString::fromLatin1(name)));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(zorvane::ui::program_icon());
  const QStringList args = QApplication::arguments();
  const QDir out(args.size() > 1 ? args.at(1) : QStringLiteral("docs"));
  const bool every_window = args.contains(QStringLiteral("--all"));

  // No sounds folder and a data folder of its own: the tool makes no noise
  // and leaves the player's files alone.
  const QTemporaryDir quiet;
  const QTemporaryDir data;
  zorvane::QueuedRandom random(1);
  HandClock clock;
  MachineWindow window(zorvane::MachineConfig{quiet.path()}, random, nullptr,
                       [&clock] { return clock.now; });
  window.set_data_folder_sources({data.path(), {}, {}, {}});
  window.load();
  // The boot show is over after about twelve seconds.
  run_until(window, clock, 14000);

  bool ok = save(window, out, "screenshot.png");
  window.resize_client({1188, 831});
  ok = ok && save(window, out, "screenshot-large.png");
  window.resize_client({792, 554});

  zorvane::Machine& m = window.machine();
  keep_some_books(m.state);
  window.wall_clock().input([&m] { menu_command(m, zorvane::MenuCommand::statscreen); });
  run_until(window, clock, 14600);
  if (QWidget* statistics = window.findChild<QWidget*>(QStringLiteral("Statistics"))) {
    ok = ok && save(*statistics, out, "screenshot-statistics.png");
  } else if (auto* form = window.side_windows().form(zorvane::SideWindow::Statistics)) {
    ok = ok && save(form->widget(), out, "screenshot-statistics.png");
  }

  fill_the_table(m.state);
  window.wall_clock().input([&m] { menu_command(m, zorvane::MenuCommand::hscoremenu); });
  if (auto* form = window.side_windows().form(zorvane::SideWindow::Highscore)) {
    ok = ok && save(form->widget(), out, "screenshot-highscores.png");
  }

  if (every_window) {
    zorvane::ui::SplashWindow splash;
    splash.show();
    ok = ok && save(splash, out, "window-splash.png");
    window.wall_clock().input([&m] { menu_command(m, zorvane::MenuCommand::aboutdial); });
    if (auto* form = window.side_windows().form(zorvane::SideWindow::frmAbout)) {
      ok = ok && save(form->widget(), out, "window-about.png");
    }
    m.state.final_score = 25.6F;
    window.wall_clock().input([&m] { zorvane::open_name_entry(m); });
    if (auto* form = window.side_windows().form(zorvane::SideWindow::Entername)) {
      ok = ok && save(form->widget(), out, "window-entername.png");
    }
  }

  if (!ok) QTextStream(stderr) << "zorvane-screenshot: cannot write to " << out.path() << '\n';
  return ok ? 0 : 1;
}
