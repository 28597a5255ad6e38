/*
 * Tests how the machine's face is presented to assistive technology. A fixture builds a Machine on
 * its outputs and a queued random source, shows a MachineView at canvas size and records each
 * control the view reports clicked; changes go through the set and enable helpers, which change
 * the machine and then tell the view. Tests cover the children the view exposes with their names,
 * roles, states, keys, positions and presses, the text readings of the display and lamps, and,
 * through CabinetTeller, which changes are told to a reader and that each is told only once.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <functional>
#include <vector>

#include "core/machine.h"
#include "money/cash_ladder.h"
#include "ui/accessibility/cabinet_reading.h"
#include "ui/accessibility/cabinet_teller.h"
#include "ui/window/layout.h"
#include "ui/window/machine_view.h"

namespace zorvane::ui {
namespace {

// The machine's face alone, read as assistive technology reads it. Changes
// reach the view as the window's outputs pass them on.
class CabinetAccessibilityTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so out and random exist before m takes them, and m
  // before the view takes it.
  CabinetAccessibilityTest() : m(out, random), view(m) {
    // Every click the view passes on is recorded, so a press through accessibility can be compared
    // with a mouse click.
    view.set_click_handler([this](Control c) { clicks.push_back(c); });
    // Sized to the canvas so widget_rect maps layout rectangles onto the pixels the tests click.
    view.resize(kCanvasWidth, kCanvasHeight);
    view.show();
  }

  QAccessibleInterface* cabinet() { return QAccessible::queryAccessibleInterface(&view); }

  // The first child whose accessible name matches; with none, the test is marked failed and null
  // is returned.
  QAccessibleInterface* part(const QString& name) {
    QAccessibleInterface* c = cabinet();
    for (int i = 0; i < c->childCount(); ++i) {
      if (c->child(i)->text(QAccessible::Name) == name) return c->child(i);
    }
    ADD_FAILURE() << "no part named " << name.toStdString();
    return nullptr;
  }

  // The whole text of a part, from 0 to its character count, through its text interface.
  QString text_of(QAccessibleInterface* iface) {
    return iface->textInterface()->text(0, iface->textInterface()->characterCount());
  }

  // The machine changes first, so the view, told afterwards, reads the new image or enabling.
  void set(Control c, Image image) {
    show(m, c, image);
    view.control_changed(c);
  }
  void enable(Control c, bool on) {
    set_enabled(m, c, on);
    view.control_changed(c);
  }

  // Their order matters: m is built from out and random, and view from m, so moving them would
  // hand a constructor a member not yet built.
  Outputs out;
  QueuedRandom random;
  Machine m;
  MachineView view;
  std::vector<Control> clicks;
};

TEST_F(CabinetAccessibilityTest, EveryPartIsAChildWithItsNameAndRole) {
  struct Row {
    const char* name;
    QAccessible::Role role;
    std::optional<Control> button;
  };
  // Rows are in child order: row i must be child i of the cabinet, with that name and role.
  const Row rows[] = {
      // What the display says is the machine's news to the player.
      {"Display", QAccessible::Notification, {}},
      {"£1", QAccessible::Button, Control::transfer},
      {"Streak lamps", QAccessible::StaticText, {}},
      {"Win line", QAccessible::StaticText, {}},
      {"Nudges", QAccessible::StaticText, {}},
      {"Cash ladder", QAccessible::StaticText, {}},
      {"Cancel", QAccessible::Button, Control::cancelbutton},
      {"Hold reel 1", QAccessible::Button, Control::hold1},
      {"Hold reel 2", QAccessible::Button, Control::hold2},
      {"Hold reel 3", QAccessible::Button, Control::hold3},
      {"Streak", QAccessible::Button, Control::stopper},
      {"Start", QAccessible::Button, Control::start},
  };
  QAccessibleInterface* c = cabinet();
  ASSERT_NE(c, nullptr);
  // std::ssize gives the table's count, 12, as a signed value to compare with childCount.
  ASSERT_EQ(c->childCount(), std::ssize(rows));
  for (int i = 0; i < c->childCount(); ++i) {
    const Row& row = rows[i];
    QAccessibleInterface* child = c->child(i);
    EXPECT_EQ(child->text(QAccessible::Name), QString::fromUtf8(row.name)) << i;
    EXPECT_EQ(child->role(), row.role) << row.name;
    EXPECT_EQ(child->parent(), c) << row.name;
    EXPECT_EQ(c->indexOfChild(child), i) << row.name;
    // A button has an action interface and no text interface; every other part the reverse.
    const bool has_action = child->actionInterface() != nullptr;
    EXPECT_EQ(has_action, row.button.has_value()) << row.name;
    EXPECT_EQ(child->textInterface() != nullptr, !row.button.has_value()) << row.name;
    // A button lies where it is painted, so a reader that follows the
    // pointer finds it there.
    if (row.button) {
      // The button's layout rectangle is mapped to widget and then screen coordinates, because
      // childAt takes global ones.
      const QPoint centre =
          view.mapToGlobal(view.widget_rect(control_place(*row.button).rect).center());
      EXPECT_EQ(c->childAt(centre.x(), centre.y()), child) << row.name;
    }
  }
}

TEST_F(CabinetAccessibilityTest, HoldButtonsAreNamedNudgeWhileTheyNudge) {
  // Child 8 is Hold reel 2 in the table's order; its name follows the image shown on it.
  QAccessibleInterface* hold2 = cabinet()->child(8);
  set(Control::hold2, Image::nudgepiclight);
  EXPECT_EQ(hold2->text(QAccessible::Name), QStringLiteral("Nudge reel 2"));
  set(Control::hold2, Image::holdpicdark);
  EXPECT_EQ(hold2->text(QAccessible::Name), QStringLiteral("Hold reel 2"));
}

// The two states are set apart: first disabled with a dark lamp, then enabled with a lit one, so
// each state is seen to follow its own source.
TEST_F(CabinetAccessibilityTest, AButtonsStatesAreItsEnablingAndItsLamp) {
  QAccessibleInterface* start = part(QStringLiteral("Start"));
  enable(Control::start, false);
  set(Control::start, Image::startpicdark);
  EXPECT_TRUE(start->state().disabled);
  EXPECT_FALSE(start->state().checked);
  enable(Control::start, true);
  set(Control::start, Image::startpiclight);
  EXPECT_FALSE(start->state().disabled);
  EXPECT_TRUE(start->state().checked) << "a lit lamp";
}

// The press of assistive technology is the click of the mouse: the same
// control reaches the machine, and only while it takes clicks.
TEST_F(CabinetAccessibilityTest, PressClicksOnlyWhatAMouseClickWould) {
  // For each button, enabled and disabled: a press through accessibility is recorded, the list is
  // cleared, and the mouse clicks the button's centre. Both must give the same list, one click
  // when enabled and none when disabled.
  for (const Control c : {Control::start, Control::stopper, Control::cancelbutton, Control::hold1,
                          Control::hold2, Control::hold3, Control::transfer}) {
    for (const bool enabled : {true, false}) {
      enable(c, enabled);
      // The child index is the button's position in kCabinetParts, the order in which the view
      // lists its children.
      QAccessibleInterface* button =
          cabinet()->child(int(std::find_if(kCabinetParts.begin(), kCabinetParts.end(),
                                            [c](const auto& p) { return p.button == c; }) -
                               kCabinetParts.begin()));
      clicks.clear();
      button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      const std::vector<Control> pressed = clicks;
      clicks.clear();
      QTest::mouseClick(&view, Qt::LeftButton, {},
                        view.widget_rect(control_place(c).rect).center());
      EXPECT_EQ(pressed, clicks) << control_name(c) << (enabled ? " enabled" : " disabled");
      EXPECT_EQ(pressed.size(), enabled ? 1U : 0U) << control_name(c);
    }
  }
}

// Each button's press names one key; Start and Streak share Space.
TEST_F(CabinetAccessibilityTest, ButtonsTellTheirKeys) {
  const std::pair<const char*, const char*> keys[] = {
      {"Start", "Space"},   {"Streak", "Space"},  {"Cancel", "C"}, {"Hold reel 1", "1"},
      {"Hold reel 2", "2"}, {"Hold reel 3", "3"}, {"£1", "0"},
  };
  for (const auto& [name, key] : keys) {
    QAccessibleActionInterface* action = part(QString::fromUtf8(name))->actionInterface();
    EXPECT_EQ(action->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{QString::fromLatin1(key)})
        << name;
  }
}

// A credit line is read as balances only when its figures match the machine's bank and credits:
// bank 0 and credits 1 read as "1 credit", singular. With bank 5 and credits 4 the line showing
// £3.00 and 11 does not match and is read as its words, spaces collapsed.
TEST_F(CabinetAccessibilityTest, TheDisplayReadsAsThePlayerMeansIt) {
  struct Case {
    float bank;
    float credits;
    const char* shown;
    const char* reads;
  };
  const Case cases[] = {
      {3, 11, "£3.00                 11", "Bank £3.00, 11 credits"},
      {0, 1, "£0.00                 1", "Bank £0.00, 1 credit"},
      {0, 18.75F, "£0.00                 18.75", "Bank £0.00, 18.75 credits"},
      // The payout's line for a bank of two digits has one space fewer.
      {12, 4, "£12.00                4", "Bank £12.00, 4 credits"},
      // A credit line of other balances than the machine's is just text.
      {5, 4, "£3.00                 11", "£3.00 11"},
      {0, 20, "        WINNER", "WINNER"},
      {0, 20, "       DONT HOLD ANY", "DONT HOLD ANY"},
      {0, 20, "", ""},
  };
  for (const Case& c : cases) {
    m.state.bank = c.bank;
    m.state.credits = c.credits;
    // leftJustified pads the text with spaces to 26 characters and never shortens it, as the
    // display holds it.
    m.state.display_text = QString::fromUtf8(c.shown).leftJustified(26);
    EXPECT_EQ(display_reading(m), QString::fromUtf8(c.reads)) << c.shown;
  }
}

TEST_F(CabinetAccessibilityTest, TheLampsReadAsWhatTheyShow) {
  m.state.line_symbol1 = QStringLiteral("cherry");
  m.state.line_symbol2 = QStringLiteral("bseven");
  m.state.line_symbol3 = QStringLiteral("red");
  // Each symbol's name is spelt out for reading: "bseven" becomes blue seven and "red" becomes red
  // streak.
  EXPECT_EQ(win_line_reading(m), QStringLiteral("cherry, blue seven, red streak"));
  set(Control::reel2, Image::effect3);
  EXPECT_EQ(win_line_reading(m), QStringLiteral("cherry, spinning, red streak"));

  // With every rung lit the ladder reads as a whole; once only some are lit, just those are named,
  // in ladder order.
  for (const LadderRung& rung : kLadder) set(rung.lamp, rung.light);
  EXPECT_EQ(cash_ladder_reading(m), QStringLiteral("every prize lit"));
  for (const LadderRung& rung : kLadder) set(rung.lamp, rung.dark);
  EXPECT_EQ(cash_ladder_reading(m), QStringLiteral("no prize lit"));
  set(Control::cash5, Image::cash5light);
  set(Control::cash11, Image::cash11light);
  EXPECT_EQ(cash_ladder_reading(m), QStringLiteral("£3.00, £25.00 Jackpot lit"));

  // All nine lamps showing slight read as none lit; each lamp with a colour is named by reel,
  // colour and row.
  for (int lamp = 1; lamp <= 9; ++lamp) set(grid_control(lamp), Image::slight);
  EXPECT_EQ(streak_lamps_reading(m), QStringLiteral("none lit"));
  set(Control::grid4, Image::sblue);
  set(Control::grid9, Image::sred);
  EXPECT_EQ(streak_lamps_reading(m),
            QStringLiteral("reel 1 blue on the line, reel 3 red below the line"));

  // The count comes from the state and Nudge Now from its lamp; no nudges reads so, whatever the
  // lamp shows.
  m.state.nudges = 3;
  set(Control::nudgenow, Image::nudgenowpiclight);
  EXPECT_EQ(nudges_reading(m), QStringLiteral("3 nudges, Nudge Now"));
  m.state.nudges = 0;
  EXPECT_EQ(nudges_reading(m), QStringLiteral("no nudges"));

  // A part's accessible text is the same reading the functions give.
  EXPECT_EQ(text_of(part(QStringLiteral("Streak lamps"))), streak_lamps_reading(m));
  EXPECT_EQ(text_of(part(QStringLiteral("Win line"))), win_line_reading(m));
}

// What a reader is told, and what not: it hears of a change once, and never
// of a lamp that only flashes.
class CabinetTellerTest : public CabinetAccessibilityTest {
 protected:
  using Kind = CabinetNews::Kind;
};

TEST_F(CabinetTellerTest, AButtonTellsItsNewNameAndEnablingOnlyOnce) {
  // Start is disabled before the teller is built, so the teller starts from that state and
  // enabling it later is a change.
  set_enabled(m, Control::start, false);
  CabinetTeller teller(m);
  struct Step {
    const char* what;
    std::function<void()> change;
    Control control;
    std::vector<CabinetNews> news;
  };
  // A name change and an enabling change are news; a lamp that only lights or darkens is not, even
  // on the same control.
  const Step steps[] = {
      {"the holds turn into nudges",
       [this] { show(m, Control::hold1, Image::nudgepiclight); },
       Control::hold1,
       {{CabinetPart::hold1, Kind::name}}},
      {"the nudge lamp flashes",
       [this] { show(m, Control::hold1, Image::nudgepicdark); },
       Control::hold1,
       {}},
      {"Start is enabled",
       [this] { set_enabled(m, Control::start, true); },
       Control::start,
       {{CabinetPart::start, Kind::enabling}}},
      {"Start's lamp lights",
       [this] { show(m, Control::start, Image::startpiclight); },
       Control::start,
       {}},
      {"Start is disabled again",
       [this] { set_enabled(m, Control::start, false); },
       Control::start,
       {{CabinetPart::start, Kind::enabling}}},
  };
  // Each control is asked twice: the first call gives the news, the second finds nothing new.
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(teller.control_changed(step.control), step.news) << step.what;
    EXPECT_TRUE(teller.control_changed(step.control).empty()) << step.what << ", told once";
  }
}

TEST_F(CabinetTellerTest, OnceSettledTheDisplayAndLampsTellWhatTheyReadAsNotHowTheyLook) {
  m.state.bank = 2;
  m.state.credits = 7;
  // The teller starts from a credit line that matches the balances, so it reads as bank and
  // credits.
  m.state.display_text = QStringLiteral("£2.00                 7").leftJustified(26);
  CabinetTeller teller(m);
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<CabinetNews> news;
  };
  // Stripping the padding leaves the reading the same, so it is not news; the reel's second effect
  // frame still reads spinning, so it is not either. Two changes at once are told in one list,
  // display before cash ladder.
  const Step steps[] = {
      {"the credit line loses its padding",
       [this] { m.state.display_text = QStringLiteral("£2.00                 7"); },
       {}},
      {"a message",
       [this] { m.state.display_text = QStringLiteral("        WINNER"); },
       {{CabinetPart::display, Kind::reading}}},
      {"a streak lamp lights",
       [this] { show(m, Control::grid5, Image::sred); },
       {{CabinetPart::streak_lamps, Kind::reading}}},
      {"a reel spins",
       [this] { show(m, Control::reel3, Image::effect1); },
       {{CabinetPart::win_line, Kind::reading}}},
      {"it shows the next frame", [this] { show(m, Control::reel3, Image::effect2); }, {}},
      {"a lamp and the display at once",
       [this] {
         show(m, Control::cash3, Image::cash3light);
         m.state.display_text = QStringLiteral("NUDGE NOW");
       },
       {{CabinetPart::display, Kind::reading}, {CabinetPart::cash_ladder, Kind::reading}}},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(teller.settled(), step.news) << step.what;
    EXPECT_TRUE(teller.settled().empty()) << step.what << ", told once";
  }
  // The teller keeps the last reading it told for each part; for the display that is the latest
  // message.
  EXPECT_EQ(teller.told_reading(CabinetPart::display), QStringLiteral("NUDGE NOW"));
}

}  // namespace
}  // namespace zorvane::ui
