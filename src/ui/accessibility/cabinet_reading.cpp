/*
 * Turns the machine's state and the pictures its panel shows into the short texts a screen reader
 * speaks for each cabinet part, so that what is read matches what is painted. part_reading routes
 * each part that only shows to its own reader. Buttons are read separately through button_name,
 * button_description and lamp_lit. Small helpers turn reel symbol codes into words and choose a
 * singular or plural word for a count.
 */
#include "ui/accessibility/cabinet_reading.h"

#include <QStringList>

#include "core/machine.h"
#include "money/cash_ladder.h"
#include "money/credit_line.h"
#include "money/currency.h"
#include "text/number_text.h"

namespace zorvane::ui {

namespace {

// Passes the size explicitly because a string_view need not end in a null byte, so the bytes are
// copied as Latin-1 up to its length.
QString latin(std::string_view s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// The reel symbols in words, as the pay table shows them in pictures.
struct SymbolWords {
  std::string_view symbol;
  std::string_view words;
};
// Lookup is a linear search, so the order of rows does not matter; the array size must equal the
// number of rows given.
constexpr std::array<SymbolWords, 11> kSymbolWords{{
    {"cherry", "cherry"},
    {"bell", "bell"},
    {"melon", "melon"},
    {"pound", "pound"},
    {"gbar", "green bar"},
    {"ybar", "yellow bar"},
    {"rbar", "red bar"},
    {"bseven", "blue seven"},
    {"rseven", "red seven"},
    {"blue", "blue streak"},
    {"red", "red streak"},
}};

// A code not in the table is returned unchanged, so an unlisted symbol is still read, as its code,
// rather than as nothing; "gbar" gives "green bar".
QString symbol_words(const QString& symbol) {
  for (const SymbolWords& row : kSymbolWords) {
    if (symbol == latin(row.symbol)) return latin(row.words);
  }
  return symbol;
}

// A reel counts as spinning only while its control shows one of the four effect pictures; any
// other picture means the line symbol stands and is read.
bool spinning(const Machine& m, int reel) {
  const Image shown = m.panel.image(reel_control(reel));
  return shown == Image::effect1 || shown == Image::effect2 || shown == Image::effect3 ||
         shown == Image::effect4;
}

// Only a count of exactly 1 takes the singular word: 1 gives "1 credit", while 0 or 11 give
// "credits".
QString counted(float count, const char* one, const char* many) {
  return QStringLiteral("%1 %2").arg(plain_number(count),
                                     QLatin1String(count == 1.0F ? one : many));
}

// Indexed by (lamp - 1) / 3 in streak_lamps_reading, so lamps 1 to 3 are above the line, 4 to 6 on
// it and 7 to 9 below it.
constexpr std::array<const char*, 3> kGridRows{"above the line", "on the line", "below the line"};

}  // namespace

// The machine builds its credit line in one place; a display that shows
// exactly that line for the balances as they stand is the credit line, and
// reads as the two balances it shows. The payout writes it with one space
// fewer once the bank has two digits.
QString display_reading(const Machine& m) {
  // Trimming lets padding around the text still match the credit line; an empty display is ruled
  // out first, so it never reads as the balances.
  const QString shown = m.state.display_text.trimmed();
  if (!shown.isEmpty() && (shown == credit_line(m, 17) || shown == credit_line(m, 16))) {
    return QStringLiteral("Bank %1, %2")
        .arg(money_text(m, m.state.bank), counted(m.state.credits, "credit", "credits"));
  }
  // simplified() collapses the runs of spaces used to lay out the display into single spaces, so
  // layout padding is not spoken.
  return m.state.display_text.simplified();
}

QString button_name(const Machine& m, Control button) {
  switch (button) {
    case Control::hold1:
    case Control::hold2:
    case Control::hold3: {
      const Image shown = m.panel.image(button);
      // Either nudge picture, lit or dark, makes the button a nudge button; every other picture,
      // lit or not, names it Hold.
      const bool nudge = shown == Image::nudgepiclight || shown == Image::nudgepicdark;
      // The reel number is the button's index distance from hold1 plus one, so hold1 reads as reel
      // 1.
      const int reel = static_cast<int>(index_of(button) - index_of(Control::hold1)) + 1;
      return QStringLiteral("%1 reel %2").arg(nudge ? u"Nudge" : u"Hold").arg(reel);
    }
    case Control::start:
      return QStringLiteral("Start");
    case Control::stopper:
      return QStringLiteral("Streak");
    case Control::cancelbutton:
      return QStringLiteral("Cancel");
    case Control::transfer:
      return QStringLiteral("£1");
    // Controls without a word of their own fall back to the name control_name gives them.
    default:
      return latin(control_name(button));
  }
}

QString button_description(Control button) {
  switch (button) {
    case Control::hold1:
    case Control::hold2:
    case Control::hold3:
      return QStringLiteral(
          "Holds the reel for the next game, or nudges it down while the "
          "buttons nudge");
    case Control::start:
      return QStringLiteral("Starts a game");
    case Control::stopper:
      return QStringLiteral("Stops the YES and NO of a repeat chance");
    case Control::cancelbutton:
      return QStringLiteral("Lets go of the held reels");
    case Control::transfer:
      return QStringLiteral("Insert Coin: £1 from the bank becomes 4 credits");
    default:
      // Controls with no action of their own here get an empty description.
      return {};
  }
}

// Only the five light pictures count as lit; every other picture, dark ones included, reads as
// unlit.
bool lamp_lit(const Machine& m, Control button) {
  switch (m.panel.image(button)) {
    case Image::holdpiclight:
    case Image::startpiclight:
    case Image::stoppiclight:
    case Image::cancelpiclight:
    case Image::nudgepiclight:
      return true;
    default:
      return false;
  }
}

QString win_line_reading(const Machine& m) {
  // Pointers index the three line symbols by reel - 1 without copying the strings.
  const std::array<const QString*, 3> symbols{&m.state.line_symbol1, &m.state.line_symbol2,
                                              &m.state.line_symbol3};
  QStringList reels;
  for (int reel = 1; reel <= 3; ++reel) {
    reels << (spinning(m, reel) ? QStringLiteral("spinning")
                                : symbol_words(*symbols[static_cast<std::size_t>(reel - 1)]));
  }
  return reels.join(QStringLiteral(", "));
}

QString cash_ladder_reading(const Machine& m) {
  QStringList lit;
  // Rungs are numbered from 1 and kLadder from 0; a rung counts as lit only while its lamp shows
  // that rung's own light picture, and the top rung adds " Jackpot".
  for (int rung = 1; rung <= kLadderRungs; ++rung) {
    const LadderRung& lamp = kLadder[static_cast<std::size_t>(rung - 1)];
    if (!shows(m, lamp.lamp, lamp.light)) continue;
    QString prize = money_text(m, ladder_prize(rung));
    if (rung == kLadderRungs) prize += QStringLiteral(" Jackpot");
    lit << prize;
  }
  if (lit.isEmpty()) return QStringLiteral("no prize lit");
  // When every rung is lit, one short phrase replaces the full list of prizes.
  if (lit.size() == kLadderRungs) return QStringLiteral("every prize lit");
  return lit.join(QStringLiteral(", ")) + QStringLiteral(" lit");
}

QString streak_lamps_reading(const Machine& m) {
  QStringList lit;
  // Lamps 1 to 9 form a 3 by 3 grid: lamp 5 reads as "reel 2 ... on the line", lamp 7 as "reel 1
  // ... below the line". Only the blue and red pictures count as lit.
  for (int lamp = 1; lamp <= 9; ++lamp) {
    const Image shown = m.panel.image(grid_control(lamp));
    if (shown != Image::sblue && shown != Image::sred) continue;
    lit << QStringLiteral("reel %1 %2 %3")
               .arg((lamp - 1) % 3 + 1)
               .arg(shown == Image::sblue ? u"blue" : u"red")
               .arg(QLatin1String(kGridRows[static_cast<std::size_t>((lamp - 1) / 3)]));
  }
  return lit.isEmpty() ? QStringLiteral("none lit") : lit.join(QStringLiteral(", "));
}

QString nudges_reading(const Machine& m) {
  const int left = m.state.nudges;
  QString text = left == 0 ? QStringLiteral("no nudges") : counted(float(left), "nudge", "nudges");
  // "Nudge Now" is added only while nudges remain and its lamp shows the lit picture.
  if (left > 0 && shows(m, Control::nudgenow, Image::nudgenowpiclight)) {
    text += QStringLiteral(", Nudge Now");
  }
  return text;
}

// Button parts fall to the default and read as empty; their text comes from button_name instead.
QString part_reading(const Machine& m, CabinetPart part) {
  switch (part) {
    case CabinetPart::display:
      return display_reading(m);
    case CabinetPart::streak_lamps:
      return streak_lamps_reading(m);
    case CabinetPart::win_line:
      return win_line_reading(m);
    case CabinetPart::nudges:
      return nudges_reading(m);
    case CabinetPart::cash_ladder:
      return cash_ladder_reading(m);
    default:
      return {};
  }
}

}  // namespace zorvane::ui
