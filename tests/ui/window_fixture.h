#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include "core/random_source.h"
#include "ui/window/machine_window.h"

namespace zorvane::ui::testing {

// The whole program around one machine window, on a clock the test moves by
// hand, with a data folder of its own. The end of the program and the help
// page are recorded instead of ending the test or opening a browser.
class WindowTest : public ::testing::Test {
 protected:
  // No sounds folder: the tests stay quiet and leave the audio stack alone.
  WindowTest()
      : random(7), window(MachineConfig{program.path()}, random, nullptr, [this] { return now; }) {
    window.set_data_folder_sources({data.path(), {}, {}, {}});
    window.set_end_handler([this] { ++ends; });
    window.set_help_opener([this](const QUrl& page) {
      help_pages << page;
      return desktop_shows_help;
    });
  }

  Machine& m() { return window.machine(); }

  // The wall clock moves on by `ms`; whatever fell due runs.
  void advance(int64_t ms) {
    now += ms;
    window.wall_clock().catch_up();
    QApplication::processEvents();
  }

  // The window loads and the boot show runs to its end.
  void load_and_boot() {
    window.load();
    advance(14000);
  }

  void menu(MenuCommand command) {
    window.menus().action(command)->trigger();
    QApplication::processEvents();
  }

  QString data_file(const char* name) const {
    return QDir(data.path()).filePath(QString::fromLatin1(name));
  }

  QTemporaryDir program;
  QTemporaryDir data;
  int64_t now = 0;
  int ends = 0;
  QList<QUrl> help_pages;
  // Whether the desktop takes the help page (a browser launcher exists).
  bool desktop_shows_help = true;
  QueuedRandom random;
  MachineWindow window;
};

}  // namespace zorvane::ui::testing
