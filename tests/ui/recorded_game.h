#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <initializer_list>

#include "core/random_source.h"
#include "features/holds.h"
#include "message_box_answerer.h"
#include "trace/recorder.h"
#include "ui/side_windows/entername_form.h"
#include "ui/side_windows/highscore_form.h"
#include "ui/side_windows/statistics_form.h"
#include "ui/window/layout.h"
#include "ui/window/machine_view.h"
#include "ui/window/machine_window.h"

namespace zorvane::ui::testing {

// A player's games in the machine window, recorded: on a clock the test
// moves by hand and a chance the test decides where it matters, with a
// seeded generator for every other draw.
class RecordedGameTest : public ::testing::Test {
 protected:
  RecordedGameTest()
      : chance(11),
        recording_random(chance),
        window(MachineConfig{program.path()}, recording_random, nullptr, [this] { return now; }) {
    window.set_data_folder_sources({data.path(), {}, {}, {}});
    window.set_end_handler([this] { ++ends; });
    window.record(recording_random, recording.path(), {QStringLiteral("a test game")});
  }

  Machine& m() { return window.machine(); }

  void advance(int64_t ms) {
    now += ms;
    window.wall_clock().catch_up();
    QApplication::processEvents();
  }

  // The clock runs on in small steps until the condition holds.
  bool run_until(const std::function<bool()>& condition, int64_t within_ms) {
    for (int64_t waited = 0; waited <= within_ms; waited += 20) {
      if (condition()) return true;
      advance(20);
    }
    return condition();
  }

  void queue(std::initializer_list<int> draws) {
    for (const int d : draws) chance.queue(d);
  }

  void press(Control c) {
    const QPoint centre = window.view().widget_rect(control_place(c).rect).center();
    QTest::mouseClick(&window.view(), Qt::LeftButton, {}, centre);
    QApplication::processEvents();
  }

  bool start_lit() { return is_enabled(m(), Control::start); }

  // Three games and a transfer, then the player leaves: a nudge taken, two
  // reels held, a pound moved from the bank, and the high score named.
  void play_games() {
    window.load();
    ASSERT_TRUE(run_until([&] { return start_lit(); }, 14000));

    // Cherry, cherry, pound; no hold offer; one plain nudge, taken on reel 3.
    queue({5, 16, 7, 2, 1, 1});
    press(Control::start);
    ASSERT_TRUE(run_until([&] { return m().timers.is_enabled(TimerId::nudgetimer); }, 3000));
    queue({1});
    const int16_t nudges = m().state.nudges;
    press(Control::hold3);
    EXPECT_LT(m().state.nudges, nudges) << "the nudge was taken";
    ASSERT_TRUE(run_until([&] { return start_lit(); }, 30000));
    // The free spin the machine advises, with the space bar.
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(run_until([&] { return start_lit() && m().state.bank > 0; }, 30000));

    // A losing game that offers holds; the next one holds two reels.
    queue({2, 3, 4, 1, 2});
    press(Control::start);
    ASSERT_TRUE(run_until([&] { return start_lit() && m().state.hold_enabled != 0; }, 30000));
    press(Control::hold1);
    press(Control::hold2);
    EXPECT_EQ(held(m(), 1), -1);
    EXPECT_EQ(held(m(), 2), -1);
    press(Control::start);
    ASSERT_TRUE(run_until([&] { return start_lit(); }, 30000));

    // A pound from the bank.
    const float bank = m().state.bank;
    press(Control::transfer);
    ASSERT_TRUE(run_until([&] { return m().state.bank < bank && start_lit(); }, 10000));
    advance(2000);

    // The books, from the menu: reset after a Yes, then closed.
    window.menus().action(MenuCommand::statscreen)->trigger();
    QApplication::processEvents();
    auto* books = dynamic_cast<StatisticsForm*>(window.side_windows().form(SideWindow::Statistics));
    ASSERT_NE(books, nullptr);
    advance(600);
    {
      const MessageBoxAnswerer yes(QMessageBox::Yes);
      books->reset_button()->click();
    }
    advance(600);
    books->back_button()->click();
    EXPECT_FALSE(m().windows.statistics.open);
    advance(1000);
  }

  // Leaves through the window's frame; a high score is named first.
  void leave() {
    window.close();
    QApplication::processEvents();
    if (m().windows.entername.open) {
      auto* name = dynamic_cast<EnternameForm*>(window.side_windows().form(SideWindow::Entername));
      ASSERT_NE(name, nullptr);
      name->name_box()->setText(QStringLiteral("ZED \"Q\""));
      name->enter_button()->click();
      QApplication::processEvents();
      advance(500);
      auto* table = dynamic_cast<HighscoreForm*>(window.side_windows().form(SideWindow::Highscore));
      ASSERT_NE(table, nullptr);
      ASSERT_TRUE(run_until([&] { return m().windows.highscore.exit_enabled; }, 10000));
      table->exit_button()->click();
      QApplication::processEvents();
    }
    ASSERT_EQ(ends, 1);
  }

  QString in_recording(std::string_view name) const {
    return QDir(recording.path())
        .filePath(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  }

  QTemporaryDir program;
  QTemporaryDir data;
  QTemporaryDir recording;
  int64_t now = 0;
  int ends = 0;
  QueuedRandom chance;
  trace::RecordingRandom recording_random;
  MachineWindow window;
};

}  // namespace zorvane::ui::testing
