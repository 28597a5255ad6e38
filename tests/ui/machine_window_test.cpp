/*
 * Tests the main window: its menu bar, the option check marks kept in step with the machine, its
 * first size, what a grab shows, repainting only what changed, clicks reaching the machine, and
 * the clock that loading starts. The fixture gives the window an empty temporary folder as its
 * configuration path, so no sounds are found, and a queued random source. item finds a menu action
 * by object name anywhere under the menu bar. checked_options lists which of the five option
 * actions carry a check mark, in a fixed order, so results compare as vectors.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "core/machine.h"
#include "features/holds.h"
#include "presentation/display.h"
#include "ui/window/layout.h"
#include "ui/window/machine_view.h"
#include "ui/window/machine_window.h"

namespace zorvane::ui {
namespace {

class MachineWindowTest : public ::testing::Test {
 protected:
  // No sounds folder: the tests stay quiet and leave the audio stack alone.
  MachineWindowTest() : window(MachineConfig{quiet.path()}, random) {}

  QAction* item(const char* name) {
    // findChild searches recursively, so actions inside the dropdown menus are found by their
    // object names.
    return window.menuBar()->findChild<QAction*>(QString::fromLatin1(name));
  }
  std::vector<std::string> checked_options() {
    std::vector<std::string> on;
    for (const char* name : {"soundon", "soundoff", "fre", "sre", "rre"}) {
      if (item(name)->isChecked()) on.emplace_back(name);
    }
    return on;
  }

  QTemporaryDir quiet;
  QueuedRandom random;
  MachineWindow window;
};

struct Line {
  const char* caption;
  const char* name;
};

struct Menu {
  const char* caption;
  const char* name;
  std::vector<Line> lines;
};

// The menu bar as the player sees it; a line without caption is a separator.
const Menu kMenuBar[] = {
    {"Game",
     "gamemenu",
     {{"New", "newgame"},
      {"", "sep4"},
      {"Refill Key", "statscreen"},
      {"View Highscores", "hscoremenu"},
      {"Insert Coin", "inscoinmenu"},
      {"", "sep0"},
      {"Exit", "exgam"}}},
    {"Options",
     "opmenu",
     {{"Sound On", "soundon"},
      {"Sound Off", "soundoff"},
      {"", "sep1"},
      {"Fast Reelspin", "fre"},
      {"Slow Reelspin", "sre"},
      {"Random Reelspin", "rre"}}},
    {"Help", "Helpmenu", {{"Online Help", "condial"}, {"About", "aboutdial"}}},
};

TEST_F(MachineWindowTest, TheMenuBarHoldsEveryCommandInOrder) {
  const QList<QAction*> menus = window.menuBar()->actions();
  // The player's View menu follows the machine's own.
  ASSERT_EQ(menus.size(), std::ssize(kMenuBar) + 1);
  for (qsizetype i = 0; i < std::ssize(kMenuBar); ++i) {
    const Menu& expected = kMenuBar[i];
    QMenu* menu = menus[i]->menu();
    ASSERT_NE(menu, nullptr);
    // The title shows its caption; the & marks the letter Alt opens it with.
    EXPECT_EQ(QString(menu->title()).remove(QLatin1Char('&')),
              QString::fromLatin1(expected.caption));
    EXPECT_EQ(menu->objectName(), QString::fromLatin1(expected.name));
    const QList<QAction*> lines = menu->actions();
    ASSERT_EQ(lines.size(), std::ssize(expected.lines)) << expected.name;
    for (qsizetype j = 0; j < lines.size(); ++j) {
      const Line& line = expected.lines[static_cast<std::size_t>(j)];
      QAction* a = lines[j];
      EXPECT_EQ(a->objectName(), QString::fromLatin1(line.name));
      // An action must be a separator exactly when its expected caption is empty, and separators
      // skip the caption checks that follow.
      EXPECT_EQ(a->isSeparator(), *line.caption == '\0') << line.name;
      if (a->isSeparator()) continue;
      EXPECT_EQ(a->text(), QString::fromLatin1(line.caption));
      EXPECT_TRUE(a->shortcut().isEmpty()) << line.name;
      EXPECT_TRUE(a->isEnabled()) << line.name;
      // Only actions in the Options menu are checkable; every other line is a plain command.
      const bool option = menu->objectName() == QLatin1String("opmenu");
      EXPECT_EQ(a->isCheckable(), option) << line.name;
    }
  }
}

TEST_F(MachineWindowTest, OptionItemsShowTheMachinesSetting) {
  using Names = std::vector<std::string>;
  struct Step {
    const char* choose;
    Names checked;
  };
  // The sound pair and the three reel speeds each behave as a group where only one is checked.
  // Choosing an item that is already checked leaves it checked rather than clearing it.
  const Step steps[] = {
      {"soundoff", {"soundoff"}},
      {"soundoff", {"soundoff"}},  // choosing the checked item keeps
                                   // it checked
      {"soundon", {"soundon"}},
      {"sre", {"soundon", "sre"}},
      {"fre", {"soundon", "fre"}},
      {"rre", {"soundon", "rre"}},
  };
  for (const Step& s : steps) {
    item(s.choose)->trigger();
    EXPECT_EQ(checked_options(), s.checked) << "after " << s.choose;
  }
  // After the last step, sound is on and the random reelspin choice leaves reel_speed at 3.
  EXPECT_EQ(window.machine().state.sound_setting, QStringLiteral("on"));
  EXPECT_EQ(window.machine().state.reel_speed, 3);
}

TEST_F(MachineWindowTest, CheckMarksFollowTheMachine) {
  // set_check changes the machine directly, not through the action, and the menu check mark still
  // follows it.
  set_check(window.machine(), MenuCheck::sre, true);
  EXPECT_TRUE(item("sre")->isChecked());
  set_check(window.machine(), MenuCheck::sre, false);
  EXPECT_FALSE(item("sre")->isChecked());
}

TEST_F(MachineWindowTest, OpensAsTheCabinetFaceUnderItsMenuBar) {
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Zorvane"));
  EXPECT_EQ(window.centralWidget(), &window.view());
  window.show();
  // On first show, the view gets exactly the canvas size and the canvas maps one to one, with no
  // bars.
  EXPECT_EQ(window.view().size(), QSize(kCanvasWidth, kCanvasHeight));
  EXPECT_EQ(window.view().widget_rect({0, 0, kCanvasWidth, kCanvasHeight}),
            QRect(0, 0, kCanvasWidth, kCanvasHeight));

  // resize_client sizes the view, not the whole window, so the view comes out at 1188×831 while
  // the menu bar adds height.
  window.resize_client({1188, 831});
  window.show();
  EXPECT_EQ(window.view().size(), QSize(1188, 831));
}

TEST_F(MachineWindowTest, AGrabOfTheWindowShowsTheFace) {
  show(window.machine(), Control::reel1, Image::cbp);
  show(window.machine(), Control::start, Image::startpiclight);
  window.show();
  const QImage grab = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_GT(grab.height(), kCanvasHeight) << "the menu bar sits above the face";
  std::set<QRgb> colours;
  // Every fourth pixel in each direction is sampled. More than 500 distinct colours shows that the
  // artwork really painted.
  for (int y = 0; y < grab.height(); y += 4) {
    for (int x = 0; x < grab.width(); x += 4) colours.insert(grab.pixel(x, y));
  }
  EXPECT_GT(colours.size(), 500u) << "the window looks blank";
}

// Remembers the areas a widget was asked to repaint.
class PaintWatcher : public QObject {
 public:
  // Returning false lets each paint event go on to the view, so watching never changes what is
  // drawn.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion painted;
};

TEST_F(MachineWindowTest, WhatTheMachineChangesIsRepainted) {
  window.show();
  // The first full paint is flushed before the watcher is installed, so only repaints the machine
  // causes afterwards are recorded.
  QApplication::processEvents();
  PaintWatcher watcher;
  window.view().installEventFilter(&watcher);
  const QRect hold2 = window.view().widget_rect(control_place(Control::hold2).rect);
  const QRect cell = window.view().widget_rect(display_cell_rect(3));

  show(window.machine(), Control::hold2, Image::holdpiclight);
  QApplication::processEvents();
  EXPECT_TRUE(watcher.painted.contains(hold2));
  // Changing hold2 must repaint its rectangle without touching display cell 3, and the display
  // change below must repaint that cell without touching hold2.
  EXPECT_FALSE(watcher.painted.intersects(cell)) << "only what changed is repainted";

  // The collected region is cleared so the display check sees only the repaint caused by
  // refresh_display.
  watcher.painted = {};
  window.machine().state.display_text = QStringLiteral("   WINNER");
  refresh_display(window.machine());
  QApplication::processEvents();
  EXPECT_TRUE(watcher.painted.contains(cell));
  EXPECT_FALSE(watcher.painted.intersects(hold2));
}

TEST_F(MachineWindowTest, AClickOnAnEnabledHoldHoldsItsReel) {
  Machine& m = window.machine();
  window.show();
  window.load();
  // With hold_enabled set to -1, only the button's own enabled flag changes between the two
  // clicks, so that flag alone decides the outcome.
  m.state.hold_enabled = -1;
  const QPoint hold1 = window.view().widget_rect(control_place(Control::hold1).rect).center();

  set_enabled(m, Control::hold1, false);
  QTest::mouseClick(&window.view(), Qt::LeftButton, {}, hold1);
  EXPECT_EQ(held(m, 1), 0) << "a dark button is dead";

  set_enabled(m, Control::hold1, true);
  QTest::mouseClick(&window.view(), Qt::LeftButton, {}, hold1);
  // held reports -1 for the held reel, and the button then shows its lit picture.
  EXPECT_EQ(held(m, 1), -1);
  EXPECT_TRUE(shows(m, Control::hold1, Image::holdpiclight));
}

TEST_F(MachineWindowTest, StartingTheMachineStartsItsClock) {
  window.show();
  // The clock has not run before load. Loading arms it and switches off Timer1.
  EXPECT_EQ(window.wall_clock().elapsed(), 0);
  window.load();
  EXPECT_TRUE(window.wall_clock().armed()) << "the button lamps flash from the start";
  EXPECT_FALSE(window.machine().timers.is_enabled(TimerId::Timer1)) << "the splash is gone";
}

}  // namespace
}  // namespace zorvane::ui
