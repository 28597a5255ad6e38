/*
 * Sends the side windows' buttons and frame closes to the handlers of the windows they belong to.
 * A button or close is first checked against the window's open flag. A button is then looked up by
 * its control name and runs only while its enabled flag allows it. The result tells pressed,
 * disabled, unknown and closed apart.
 */
#include "windows/window_buttons.h"

#include "core/machine.h"
#include "money/statistics.h"
#include "windows/about_box.h"
#include "windows/high_scores.h"
#include "windows/name_entry.h"

namespace zorvane {

bool is_side_window_open(const Machine& m, SideWindow window) {
  switch (window) {
    case SideWindow::Statistics:
      return m.windows.statistics.open;
    case SideWindow::Highscore:
      return m.windows.highscore.open;
    case SideWindow::Entername:
      return m.windows.entername.open;
    case SideWindow::frmAbout:
      return m.windows.about.open;
  }
  // Reached only by a value outside the four windows, which counts as closed.
  return false;
}

namespace {

ButtonPress press(Machine& m, bool enabled, void (*action)(Machine&)) {
  // A disabled button runs nothing and reports that it was disabled.
  if (!enabled) return ButtonPress::disabled;
  action(m);
  return ButtonPress::pressed;
}

}  // namespace

std::optional<SideWindow> side_window_by_name(std::string_view name) {
  // A linear search through kSideWindowNames; the first row with the name wins.
  for (const SideWindowName& row : kSideWindowNames) {
    if (row.name == name) return row.window;
  }
  return std::nullopt;
}

ButtonPress press_window_button(Machine& m, SideWindow window, std::string_view control) {
  // A closed window is reported before its control name is looked at, so any name, even an unknown
  // one, gives window_closed.
  if (!is_side_window_open(m, window)) return ButtonPress::window_closed;
  const HighscoreWindow& h = m.windows.highscore;
  switch (window) {
    case SideWindow::Statistics:
      // The Statistics buttons and the about box's OK have no enabled flag and always run.
      if (control == "Command1") return press(m, true, statistics_back);
      if (control == "Command2") return press(m, true, statistics_reset);
      break;
    case SideWindow::Highscore:
      if (control == "Command1") return press(m, h.reset_enabled, highscore_reset);
      if (control == "Command2") return press(m, h.back_enabled, highscore_back);
      if (control == "Command3") return press(m, h.exit_enabled, highscore_exit_game);
      break;
    case SideWindow::Entername:
      if (control == "Command1") {
        // Enter Name has no enabled flag and takes whatever is in the name box.
        accept_name(m, m.windows.entername.text1);
        return ButtonPress::pressed;
      }
      break;
    case SideWindow::frmAbout:
      if (control == "cmdOK") return press(m, true, about_ok);
      break;
  }
  // A name the window does not have, for example "Command3" of Statistics, changes nothing.
  return ButtonPress::unknown_button;
}

bool close_side_window(Machine& m, SideWindow window) {
  if (!is_side_window_open(m, window)) return false;
  switch (window) {
    case SideWindow::Statistics:
      statistics_back(m);
      break;
    case SideWindow::Highscore:
      // Whether this closes the table or ends the game is decided by exit mode.
      highscore_closed(m);
      break;
    case SideWindow::Entername:
      accept_name(m, m.windows.entername.text1);
      break;
    case SideWindow::frmAbout:
      about_ok(m);
      break;
  }
  return true;
}

}  // namespace zorvane
