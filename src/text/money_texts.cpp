/*
 * Formats cents as money text in a MoneyShape's style, writing the digits by hand into a
 * DisplayLine. The prefix, suffix, group separator, decimal point and least grouping all come from
 * the shape.
 */
#include "text/money_texts.h"

#include <array>

namespace zorvane {

QString MoneyShape::text(int64_t cents, bool negative) const {
  DisplayLine out;
  append_to(out, cents, negative);
  return QString(out.constData(), out.size());
}

void MoneyShape::append_to(DisplayLine& out, int64_t cents, bool negative) const {
  // The whole pounds' digits, last first; a payout writes a new bank every
  // tick, so no general formatting here.
  std::array<char16_t, 24> whole{};
  int digits = 0;
  // Runs at least once, so an amount under 100 cents still writes "0".
  for (int64_t rest = cents / 100; digits == 0 || rest > 0; rest /= 10) {
    whole[static_cast<std::size_t>(digits++)] = static_cast<char16_t>(u'0' + rest % 10);
  }
  const QString& prefix = negative ? negative_prefix : positive_prefix;
  const QString& suffix = negative ? negative_suffix : positive_suffix;
  // A leading group shorter than the locale's least group joins the next.
  const int lead = digits % 3 == 0 ? 3 : digits % 3;
  const bool group_lead = digits > 3 && lead >= min_grouping;
  const int separators = digits > 3 ? (digits - 1) / 3 - (group_lead ? 0 : 1) : 0;
  const qsizetype length = prefix.size() + digits + separators * group_separator.size() +
                           decimal_point.size() + 2 + suffix.size();
  const qsizetype at = out.size();
  // The line grows once to the counted length and is then filled in place, so the count must match
  // what the loop writes.
  out.resize(at + length);
  QChar* p = out.data() + at;
  const auto put = [&p](const QString& s) {
    for (const QChar c : s) *p++ = c;
  };
  put(prefix);
  for (int i = 0; i < digits; ++i) {
    const bool boundary = i > 0 && (digits - i) % 3 == 0;
    if (boundary && (i != lead || lead >= min_grouping)) put(group_separator);
    *p++ = QChar(whole[static_cast<std::size_t>(digits - 1 - i)]);
  }
  // Two pence digits are always written, so 5 pence shows as 05.
  const int pence = static_cast<int>(cents % 100);
  put(decimal_point);
  *p++ = QChar(static_cast<char16_t>(u'0' + pence / 10));
  *p++ = QChar(static_cast<char16_t>(u'0' + pence % 10));
  put(suffix);
}

}  // namespace zorvane
