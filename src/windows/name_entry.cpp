/*
 * Takes the name of a player leaving with a new high score. The typed text is made fit for the
 * file, padded and cut to the stored length, and put in the table's last entry with the winnings.
 * Opening the high-score window then sorts that entry into its place.
 */
#include "windows/name_entry.h"

#include "core/machine.h"
#include "money/currency.h"
#include "storage/high_score_file.h"
#include "windows/high_scores.h"

namespace zorvane {

QString storable_name(const QString& typed) {
  QString name;
  name.reserve(typed.size());
  for (const QChar c : typed) {
    if (c == u'"') {
      // For example, Jo"e followed by a line break is stored as Jo'e followed by a space.
      name.append(u'\'');
    } else if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
      name.append(u' ');
    } else if (c.unicode() > 0xff) {
      name.append(u'?');
    } else {
      name.append(c);
    }
  }
  return name;
}

void open_name_entry(Machine& m) {
  NameEntryWindow& w = m.windows.entername;
  if (!w.open) {
    w = NameEntryWindow{};
    w.open = true;
  }
  w.label3 = QStringLiteral("You Won ") + format_money(m.config.locale, m.state.final_score);
  // The label is refreshed before the window is shown, so it never appears with an old amount.
  m.out.window_changed(SideWindow::Entername);
  m.out.show_window(SideWindow::Entername);
}

void accept_name(Machine& m, const QString& typed) {
  NameEntryWindow& w = m.windows.entername;
  // A second accept after the window has closed does nothing, so the winnings cannot be entered
  // twice.
  if (!w.open) return;
  MachineState& s = m.state;
  QString name = storable_name(typed);
  // Padding runs up to 15 characters, and the truncation below then cuts the name to
  // kHighScoreNameLength. "ANN" becomes ANN followed by spaces.
  for (int i = 0; i < 15; ++i) {
    if (name.size() < 15) name.append(u' ');
  }
  if (name.size() > kHighScoreNameLength) name.truncate(kHighScoreNameLength);
  // The new score replaces the table's last entry, and open_high_scores sorts it into place.
  s.hiscore_value[kHighScoreEntries - 1] = s.final_score;
  s.hiscore_name[kHighScoreEntries - 1] = name;
  // The winnings are cleared once they are in the table.
  s.final_score = 0;
  open_high_scores(m);
  w.open = false;
  m.out.hide_window(SideWindow::Entername);
}

}  // namespace zorvane
