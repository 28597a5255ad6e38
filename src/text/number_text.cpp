#include "text/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace zorvane {

QString plain_number(float value) {
  if (!std::isfinite(value)) return QStringLiteral("0");
  const double v = value;
  if (v == 0) return QStringLiteral("0");
  // Whole numbers of up to seven digits read as they are; the credit count
  // is one on every credit line.
  if (std::fabs(v) < 1e7 && v == std::trunc(v)) return QString::number(static_cast<int>(v));
  // Seven significant digits: that many decimals after the leading digit.
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(v))));
  char buf[128];
  if (exponent > 6) {
    // Past seven digits the whole part itself is rounded and filled out with
    // zeros, with no exponent. Scaling the rounded digits back up instead
    // would print the double's binary expansion (1e25 as
    // 10000000000000000905969664).
    const int zeros = exponent - 6;
    std::snprintf(buf, sizeof buf, "%.0f", std::round(v / std::pow(10.0, zeros)));
    return QString::fromLatin1(buf) + QString(zeros, QLatin1Char('0'));
  }
  std::snprintf(buf, sizeof buf, "%.*f", std::clamp(6 - exponent, 0, 60), v);
  QString text = QString::fromLatin1(buf);
  if (text.contains(QLatin1Char('.'))) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  if (text == QLatin1String("-0")) return QStringLiteral("0");
  return text;
}

void append_plain_number(DisplayLine& out, float value) {
  const double v = value;
  if (!(std::fabs(v) < 1e7 && v == std::trunc(v))) {
    append_text(out, plain_number(value));
    return;
  }
  auto whole = static_cast<int>(v);
  if (whole < 0) out.append(u'-');
  std::array<char16_t, 8> digits{};
  std::size_t count = 0;
  for (int rest = std::abs(whole); count == 0 || rest > 0; rest /= 10) {
    digits[count++] = static_cast<char16_t>(u'0' + rest % 10);
  }
  while (count > 0) out.append(QChar(digits[--count]));
}

}  // namespace zorvane
