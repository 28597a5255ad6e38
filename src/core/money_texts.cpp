#include "core/money_texts.h"

namespace zorvane {

QString MoneyShape::text(int64_t cents, bool negative) const {
  const QString whole = QString::number(cents / 100);
  const int64_t pence = cents % 100;
  QString out = negative ? negative_prefix : positive_prefix;
  const qsizetype digits = whole.size();
  // A leading group shorter than the locale's least group joins the next.
  const qsizetype lead = digits % 3 == 0 ? 3 : digits % 3;
  for (qsizetype i = 0; i < digits; ++i) {
    const bool boundary = i > 0 && (digits - i) % 3 == 0;
    if (boundary && (i != lead || lead >= min_grouping)) out += group_separator;
    out += whole.at(i);
  }
  out += decimal_point;
  out += QLatin1Char(static_cast<char>('0' + pence / 10));
  out += QLatin1Char(static_cast<char>('0' + pence % 10));
  out += negative ? negative_suffix : positive_suffix;
  return out;
}

}  // namespace zorvane
