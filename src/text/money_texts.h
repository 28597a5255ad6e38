#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

#include "text/display_line.h"
#include "text/text_memo.h"

namespace zorvane {

// How a locale writes a sum of money, learned once from the locale itself:
// what comes before and after the digits for either sign, the decimal point,
// the group separator, and from how many whole digits the groups begin.
struct MoneyShape {
  QString positive_prefix;
  QString positive_suffix;
  QString negative_prefix;
  QString negative_suffix;
  QString decimal_point;
  QString group_separator;
  // Groups of three from the right; a leading group of fewer digits than
  // this is not set apart (1234,56 but 12.345,67 in Spain).
  int min_grouping = 1;
  // The whole part may have at most this many digits.
  static constexpr int kMostDigits = 9;

  QString text(int64_t cents, bool negative) const;
  // The same text, written onto the end of `out`.
  void append_to(DisplayLine& out, int64_t cents, bool negative) const;
};

// The money texts of one machine: the shape of its locale, when the locale
// fits one, and the texts already made.
struct MoneyTexts {
  QLocale locale;
  bool learned = false;
  std::optional<MoneyShape> shape;
  TextMemo memo;
};

}  // namespace zorvane
