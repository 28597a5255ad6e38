/*
 * Tests the player's comforts added to the machine window. These are a View menu with size
 * presets, full screen and volume, and clicks that still reach their buttons at any scale. Sizes
 * too large for the screen are greyed out, and the window's place, size, full screen and volume
 * are remembered. The fixture's start() drops the window and builds a new one over the same
 * temporary folders and settings file, so calling it inside a test acts as the program's next run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "core/machine.h"
#include "features/holds.h"
#include "machine/keyboard.h"
#include "ui/settings/player_settings.h"
#include "ui/settings/window_comforts.h"
#include "ui/window/key_codes.h"
#include "ui/window/layout.h"
#include "ui/window/machine_view.h"
#include "ui/window/machine_window.h"
#include "ui/window/sound_player.h"
#include "wait_for.h"

namespace zorvane::ui {
namespace {

using testing::wait_for;

// The program as a player starts it, with a settings file of the test's own
// that lives on from one window to the next, as between two runs.
class WindowComfortsTest : public ::testing::Test {
 protected:
  WindowComfortsTest() { start(); }

  // The old window is destroyed before the new one is built, so two windows never exist at once.
  // The clock is fixed at 0, and the end handler does nothing so ending the machine cannot end the
  // test run.
  void start() {
    window.reset();
    window = std::make_unique<MachineWindow>(MachineConfig{program.path()}, random, nullptr,
                                             [] { return int64_t{0}; });
    window->set_data_folder_sources({data.path(), {}, {}, {}});
    window->set_end_handler([] {});
    window->use_player_settings(settings_file());
    window->load();
    QApplication::processEvents();
  }

  QString settings_file() const { return settings.filePath(QStringLiteral("zorvane.conf")); }
  Machine& m() { return window->machine(); }
  // Looks up a menu action by object name anywhere under the menu bar; it returns null when none
  // has that name.
  QAction* item(const char* name) const {
    return window->menuBar()->findChild<QAction*>(QString::fromLatin1(name));
  }
  void choose(const char* name) {
    item(name)->trigger();
    QApplication::processEvents();
  }
  QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
  QSize face() const { return window->view().size(); }

  QTemporaryDir program;
  QTemporaryDir data;
  QTemporaryDir settings;
  QueuedRandom random;
  std::unique_ptr<MachineWindow> window;
};

// The View menu must be the fourth and last menu. In the tables an empty caption stands for a
// separator, and the Volume line is matched by its submenu's object name.
TEST_F(WindowComfortsTest, TheViewMenuComesAfterTheMachinesOwn) {
  struct Line {
    const char* caption;
    const char* name;
  };
  const Line view[] = {{"100 %", "size100"},          {"150 %", "size150"},
                       {"200 %", "size200"},          {"", ""},
                       {"Full Screen", "fullscreen"}, {"", ""},
                       {"Volume", "volumemenu"}};
  const Line volume[] = {{"Mute", "volume0"},
                         {"25 %", "volume25"},
                         {"50 %", "volume50"},
                         {"75 %", "volume75"},
                         {"100 %", "volume100"}};
  const QList<QAction*> menus = window->menuBar()->actions();
  ASSERT_EQ(menus.size(), 4);
  QMenu* menu = menus.back()->menu();
  EXPECT_EQ(menu->title(), QStringLiteral("&View"));
  EXPECT_EQ(menu->objectName(), QStringLiteral("viewmenu"));
  // The action count must match the table exactly, and a separator must appear exactly where the
  // caption is empty.
  const auto lines_match = [](const QList<QAction*>& actions, const auto& expected) {
    ASSERT_EQ(actions.size(), std::ssize(expected));
    for (qsizetype i = 0; i < actions.size(); ++i) {
      const Line& line = expected[i];
      EXPECT_EQ(actions[i]->isSeparator(), *line.caption == '\0') << i;
      if (actions[i]->isSeparator()) continue;
      EXPECT_EQ(actions[i]->text(), QString::fromLatin1(line.caption));
      const QString name =
          actions[i]->menu() ? actions[i]->menu()->objectName() : actions[i]->objectName();
      EXPECT_EQ(name, QString::fromLatin1(line.name));
    }
  };
  lines_match(menu->actions(), view);
  lines_match(window->menuBar()->findChild<QMenu*>(QStringLiteral("volumemenu"))->actions(),
              volume);
  EXPECT_EQ(item("fullscreen")->shortcut(), QKeySequence(Qt::Key_F11));
}

// Neither key may map to a machine key or to the space code, so entering and leaving full screen
// never presses anything on the machine.
TEST_F(WindowComfortsTest, FullScreenKeysAreNoKeysOfTheMachine) {
  for (const Qt::Key key : {Qt::Key_F11, Qt::Key_Escape}) {
    const std::optional<int> code = key_code(key, Qt::NoModifier);
    EXPECT_FALSE(code && is_machine_key(*code)) << key;
    EXPECT_FALSE(code && *code == ' ') << key;
  }
}

TEST_F(WindowComfortsTest, APresetScalesTheFaceAndClicksStillFindTheirButtons) {
  struct Case {
    const char* item;
    double scale;
    QSize face;
  };
  // Each face is the 100% face scaled: 792 x 554 at 1.5 gives 1188 x 831, and at 2.0 gives 1584 x
  // 1108. Only the chosen preset ends up checked.
  const Case cases[] = {
      {"size150", 1.5, {1188, 831}}, {"size200", 2.0, {1584, 1108}}, {"size100", 1.0, {792, 554}}};
  for (const Case& c : cases) {
    choose(c.item);
    EXPECT_EQ(face(), c.face) << c.item;
    for (const char* name : {"size100", "size150", "size200"}) {
      EXPECT_EQ(item(name)->isChecked(), std::string_view(name) == c.item) << c.item;
    }
    EXPECT_EQ(window->view().widget_rect({0, 0, kCanvasWidth, kCanvasHeight}),
              QRect(QPoint(0, 0), c.face))
        << "the face fills the window";

    // Each hold button is clicked at its middle, as the layout places it, times the scale.
    m().state.hold_enabled = -1;
    for (int reel = 1; reel <= 3; ++reel) held(m(), reel) = 0;
    for (const Control hold : {Control::hold1, Control::hold3}) {
      set_enabled(m(), hold, true);
      const CanvasRect r = control_place(hold).rect;
      const QPoint middle(int(std::lround((r.x + r.width / 2.0) * c.scale)),
                          int(std::lround((r.y + r.height / 2.0) * c.scale)));
      QTest::mouseClick(&window->view(), Qt::LeftButton, {}, middle);
    }
    EXPECT_EQ(held(m(), 1), -1) << c.item;
    EXPECT_EQ(held(m(), 2), 0) << c.item;
    EXPECT_EQ(held(m(), 3), -1) << c.item;
  }
}

TEST_F(WindowComfortsTest, SizesTooLargeForTheScreenAreGreyedOut) {
  const QRect area = available();
  // `bar` is the window height outside the face. The test needs a screen tall enough for the
  // 554-high face plus bar but too short for 831 plus bar, so only 100% fits.
  const int bar = window->height() - face().height();
  ASSERT_LT(area.height(), 831 + bar) << "the test screen is too small for 150 %";
  ASSERT_GE(area.height(), 554 + bar);
  ASSERT_GE(area.width(), 792);
  QMenu* view = window->menuBar()->findChild<QMenu*>(QStringLiteral("viewmenu"));
  ASSERT_NE(view, nullptr);
  // The menu is shown once before the enabled states are read.
  view->popup(window->mapToGlobal(QPoint(0, 0)));
  view->hide();
  EXPECT_TRUE(item("size100")->isEnabled());
  EXPECT_FALSE(item("size150")->isEnabled());
  EXPECT_FALSE(item("size200")->isEnabled());

  // QAction::trigger does nothing on a disabled action, so the face stays at the canvas size.
  item("size200")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(face(), QSize(kCanvasWidth, kCanvasHeight)) << "a greyed size cannot be chosen";
}

TEST_F(WindowComfortsTest, AFaceSizedByHandChecksNoPreset) {
  // A hand-set 1000 x 700 face matches no preset, so none is checked. Choosing 150% twice must not
  // uncheck it on the second choice.
  window->resize_client({1000, 700});
  QApplication::processEvents();
  for (const char* name : {"size100", "size150", "size200"}) {
    EXPECT_FALSE(item(name)->isChecked()) << name;
  }
  choose("size150");
  choose("size150");
  EXPECT_TRUE(item("size150")->isChecked()) << "choosing the size it has keeps it checked";
}

TEST_F(WindowComfortsTest, FullScreenCentresTheMachineOnTheDarkCabinet) {
  // The window must be active for the F11 key click to reach it.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_F11);
  ASSERT_TRUE(wait_for([&] { return window->isFullScreen(); }));
  EXPECT_TRUE(item("fullscreen")->isChecked());

  // In full screen the canvas is centred within a pixel and fills the screen in one direction,
  // with its shape kept. No preset stays checked.
  const QRect canvas = window->view().widget_rect({0, 0, kCanvasWidth, kCanvasHeight});
  const QRect all = window->view().rect();
  EXPECT_LE(std::abs(canvas.center().x() - all.center().x()), 1);
  EXPECT_LE(std::abs(canvas.center().y() - all.center().y()), 1);
  EXPECT_TRUE(canvas.width() == all.width() || canvas.height() == all.height())
      << "the machine fills the screen one way";
  for (const char* name : {"size100", "size150", "size200"}) {
    EXPECT_FALSE(item(name)->isChecked()) << name;
  }

  QTest::keyClick(window.get(), Qt::Key_Escape);
  ASSERT_TRUE(wait_for([&] { return !window->isFullScreen(); }));
  EXPECT_FALSE(item("fullscreen")->isChecked());
  // Escape brings back the 100% face the window had before.
  EXPECT_EQ(face(), QSize(kCanvasWidth, kCanvasHeight)) << "the window comes back as it was";
}

TEST_F(WindowComfortsTest, TheVolumeIsThePlayersAndLeavesTheMachinesSoundOption) {
  // A fresh settings file starts at full volume with volume100 checked.
  EXPECT_EQ(window->sounds().volume(), 1.0F);
  EXPECT_TRUE(item("volume100")->isChecked());
  const QString sound_setting = m().state.sound_setting;
  const bool sound_on = item("soundon")->isChecked();

  // Choosing volume75 twice checks that repeating a choice keeps it. No step changes the machine's
  // own sound setting or its soundon check.
  const struct {
    const char* item;
    int percent;
  } steps[] = {{"volume25", 25}, {"volume0", 0}, {"volume75", 75}, {"volume75", 75}};
  for (const auto& step : steps) {
    choose(step.item);
    EXPECT_EQ(window->sounds().volume(), cue_gain(step.percent)) << step.item;
    for (const char* name : {"volume0", "volume25", "volume50", "volume75", "volume100"}) {
      EXPECT_EQ(item(name)->isChecked(), std::string_view(name) == step.item) << step.item;
    }
    EXPECT_EQ(m().state.sound_setting, sound_setting) << step.item;
    EXPECT_EQ(item("soundon")->isChecked(), sound_on) << step.item;
  }
  // The machine's sound-off option leaves the player's volume at 75%, and the rebuilt window reads
  // 75 back from the settings file.
  choose("soundoff");
  EXPECT_EQ(window->sounds().volume(), cue_gain(75)) << "the machine's option leaves the volume";

  start();
  EXPECT_EQ(window->sounds().volume(), cue_gain(75)) << "the next run plays as quietly";
  EXPECT_TRUE(item("volume75")->isChecked());
  EXPECT_EQ(PlayerSettings(settings_file()).volume_percent(), 75);
}

TEST_F(WindowComfortsTest, TheNextRunOpensWhereThePlayerLeftTheWindow) {
  // The place is 30, 40 inside the available area, so it is on screen and can be restored
  // unchanged.
  const QPoint place = available().topLeft() + QPoint(30, 40);
  window->resize_client({600, 420});
  window->move(place);
  QApplication::processEvents();

  start();
  EXPECT_EQ(face(), QSize(600, 420));
  EXPECT_EQ(window->pos(), place);
  EXPECT_FALSE(window->isFullScreen());

  // Full screen survives a rebuild. Leaving it on the rebuilt window restores the remembered 600 x
  // 420 face and place.
  choose("fullscreen");
  ASSERT_TRUE(wait_for([&] { return window->isFullScreen(); }));
  start();
  EXPECT_TRUE(window->isFullScreen()) << "full screen is remembered";
  choose("fullscreen");
  ASSERT_TRUE(wait_for([&] { return !window->isFullScreen(); }));
  EXPECT_EQ(face(), QSize(600, 420)) << "leaving full screen gives back the window as it was";
  EXPECT_EQ(window->pos(), place);
}

TEST_F(WindowComfortsTest, ARememberedPlaceIsBroughtBackOntoTheScreen) {
  const QRect area = available();
  const QSize bar(0, window->height() - face().height());
  ASSERT_GE(area.width(), 600);
  ASSERT_GE(area.height(), 420 + bar.height());
  struct Case {
    const char* what;
    QPoint position;
    QSize face;
  };
  const Case cases[] = {
      {"far past the bottom right", area.bottomRight() + QPoint(5000, 5000), {600, 420}},
      {"far above and left", area.topLeft() - QPoint(5000, 3000), {600, 420}},
      {"half over the right edge", QPoint(area.right() - 300, area.top() + 10), {600, 420}},
      {"larger than the screen", area.topLeft(), {area.width() * 2, area.height() * 2}},
  };
  // Each case writes the settings in its own block so that PlayerSettings object is gone before
  // the window is rebuilt. The rebuilt frame must lie wholly inside the available area.
  for (const Case& c : cases) {
    {
      PlayerSettings saved(settings_file());
      saved.set_position(c.position);
      saved.set_face_size(c.face);
    }
    start();
    EXPECT_TRUE(area.contains(window->frameGeometry())) << c.what;
    // Only the case larger than the screen goes to the else branch. Its face is shrunk, but the
    // width-to-height ratio must stay within 0.01 of the saved one.
    if (c.face.width() <= area.width()) {
      EXPECT_EQ(face(), c.face) << c.what;
    } else {
      EXPECT_NEAR(double(face().width()) / face().height(),
                  double(c.face.width()) / c.face.height(), 0.01)
          << c.what << ": the shape is kept";
    }
  }
}

TEST_F(WindowComfortsTest, WithoutRememberedPlaceTheWindowOpensInTheMiddle) {
  EXPECT_EQ(face(), QSize(kCanvasWidth, kCanvasHeight));
  // As before the player's comforts: the window's own rectangle is centred,
  // which puts its frame off by the frame's width at most.
  const QSize frame = window->frameGeometry().size() - window->size();
  // The frame's centre may be off the screen's centre by at most the frame's extra width plus
  // height, plus one pixel for rounding.
  EXPECT_LE((window->frameGeometry().center() - available().center()).manhattanLength(),
            frame.width() + frame.height() + 1);
}

}  // namespace
}  // namespace zorvane::ui
