#pragma once

#include <QChar>
#include <QStringView>
#include <QVarLengthArray>

namespace zorvane {

// A line of the display put together on the stack before it is copied into
// the display's text at once: the credit line and the payout's slide are
// built anew on most ticks of a long run, and writing them piece by piece
// into a QString asks Qt for room at every piece.
using DisplayLine = QVarLengthArray<QChar, 64>;

inline void append_text(DisplayLine& line, QStringView text) {
  line.append(text.data(), text.size());
}

inline void append_spaces(DisplayLine& line, qsizetype count) {
  for (qsizetype i = 0; i < count; ++i) line.append(QChar(u' '));
}

}  // namespace zorvane
