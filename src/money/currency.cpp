#include "money/currency.h"

#include <cmath>

#include "core/machine.h"

namespace zorvane {

QLocale money_locale(const QString& name) {
  const QLocale chosen = name.isEmpty() ? QLocale::system() : QLocale(name);
  if (chosen.currencySymbol().isEmpty()) return QLocale(QLocale::English, QLocale::UnitedKingdom);
  return chosen;
}

QString format_money(const QLocale& locale, float pounds) {
  return locale.toCurrencyString(static_cast<double>(pounds), locale.currencySymbol(), 2);
}

std::optional<int64_t> rounded_cents(float pounds) {
  if (!std::isfinite(pounds)) return std::nullopt;
  // pounds = mantissa * 2^shift exactly, the mantissa a whole number below
  // 2^24, so 100 * mantissa stays below 2^31 and every step is exact.
  int exponent = 0;
  const float fraction = std::frexp(std::fabs(pounds), &exponent);
  const auto hundred_mantissa = static_cast<uint64_t>(std::ldexp(fraction, 24)) * 100U;
  const int shift = exponent - 24;
  if (shift >= 0) {
    if (shift > 28) return std::nullopt;
    return static_cast<int64_t>(hundred_mantissa << static_cast<unsigned>(shift));
  }
  const int drop = -shift;
  // Below a 2^-32 of a cent nothing is left but a clear round down.
  if (drop >= 63) return 0;
  const uint64_t whole = hundred_mantissa >> static_cast<unsigned>(drop);
  const uint64_t rest = hundred_mantissa - (whole << static_cast<unsigned>(drop));
  const uint64_t half = 1ULL << static_cast<unsigned>(drop - 1);
  if (rest == half) return std::nullopt;
  return static_cast<int64_t>(whole + (rest > half ? 1U : 0U));
}

QString money_text(const Machine& m, float pounds) {
  // The currency text depends only on the sign and the cents the value
  // rounds to, so many nearby floats share one entry. A value half-way
  // between two cents is left to the locale, whatever its rounding rule.
  const std::optional<int64_t> cents = rounded_cents(pounds);
  if (!cents) return format_money(m.config.locale, pounds);
  if (m.money_texts_locale != m.config.locale) {
    m.money_texts.clear();
    m.money_texts_locale = m.config.locale;
  }
  const uint64_t key = static_cast<uint64_t>(*cents) << 1U | (pounds < 0 ? 1U : 0U);
  return m.money_texts.text(key, [&m, pounds] { return format_money(m.config.locale, pounds); });
}

}  // namespace zorvane
