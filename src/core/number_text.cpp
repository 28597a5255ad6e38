#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zorvane {

QString plain_number(float value) {
  if (!std::isfinite(value)) return QStringLiteral("0");
  const double v = value;
  if (v == 0) return QStringLiteral("0");
  // Seven significant digits: that many decimals after the leading digit.
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(v))));
  const int decimals = std::clamp(6 - exponent, 0, 60);
  // Past seven digits the whole part itself is rounded, with no exponent.
  const double scale = exponent > 6 ? std::pow(10.0, exponent - 6) : 1.0;
  char buf[128];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, exponent > 6 ? std::round(v / scale) * scale : v);
  QString text = QString::fromLatin1(buf);
  if (text.contains(QLatin1Char('.'))) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  if (text == QLatin1String("-0")) return QStringLiteral("0");
  return text;
}

}  // namespace zorvane
