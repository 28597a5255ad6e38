#include "money/currency.h"

#include <bit>
#include <cmath>
#include <vector>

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
  // pounds = mantissa * 2^shift exactly, read straight from the float's
  // bits; the mantissa is a whole number below 2^24, so 100 * mantissa
  // stays below 2^31 and every step is exact.
  const auto bits = std::bit_cast<uint32_t>(pounds);
  const uint32_t biased = (bits >> 23U) & 0xFFU;
  const uint32_t fraction = bits & 0x7FFFFFU;
  const uint64_t hundred_mantissa = (biased == 0 ? fraction : fraction | 0x800000U) * 100ULL;
  const int shift = (biased == 0 ? 1 : static_cast<int>(biased)) - 150;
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

namespace {

// Where the digits of 1.00 sit in the locale's text: what stands before and
// after them.
bool find_affixes(const QLocale& locale, float one, QString& prefix, QString& suffix) {
  const QString text = format_money(locale, one);
  const QString digits = QLatin1Char('1') + locale.decimalPoint() + QStringLiteral("00");
  const qsizetype at = text.indexOf(digits);
  if (at < 0 || text.indexOf(digits, at + 1) >= 0) return false;
  prefix = text.left(at);
  suffix = text.mid(at + digits.size());
  return true;
}

// Sums with every number of whole digits the shape may write, of both
// signs, and the ones that round to nothing.
bool fits(const QLocale& locale, const MoneyShape& shape) {
  std::vector<float> probes{0.0F, 0.05F, 0.5F, 0.001F, 7.25F, 1234.75F, 20000.5F};
  for (int digits = 1; digits <= MoneyShape::kMostDigits; ++digits) {
    const double low = std::pow(10.0, digits - 1);
    probes.push_back(static_cast<float>(low));
    probes.push_back(static_cast<float>(low * 10 - 1));
    probes.push_back(static_cast<float>(low * 1.25 + 0.75));
  }
  for (const float probe : probes) {
    for (const float value : {probe, -probe}) {
      const std::optional<int64_t> cents = rounded_cents(value);
      if (!cents) continue;
      if (shape.text(*cents, value < 0) != format_money(locale, value)) return false;
    }
  }
  return true;
}

std::optional<MoneyShape> learn_shape(const QLocale& locale) {
  MoneyShape shape;
  if (!find_affixes(locale, 1.0F, shape.positive_prefix, shape.positive_suffix) ||
      !find_affixes(locale, -1.0F, shape.negative_prefix, shape.negative_suffix)) {
    return std::nullopt;
  }
  shape.decimal_point = locale.decimalPoint();
  shape.group_separator = locale.groupSeparator();
  for (int min_grouping : {1, 2}) {
    shape.min_grouping = min_grouping;
    if (fits(locale, shape)) return shape;
  }
  return std::nullopt;
}

constexpr double kMostCents = 1e9 * 100;

// The machine's money texts, with the shape of its locale learned.
MoneyTexts& learned_texts(const Machine& m) {
  MoneyTexts& texts = m.money_texts;
  if (!texts.learned || texts.locale != m.config.locale) {
    texts.memo.clear();
    texts.locale = m.config.locale;
    // Most locales write money in a shape that can be filled in without
    // asking the locale again, which is slow; the others are always asked.
    texts.shape = learn_shape(texts.locale);
    texts.learned = true;
  }
  return texts;
}

// The cents a sum is written with, when the machine may write it itself: a
// value half-way between two cents is left to the locale, whatever its
// rounding rule.
std::optional<int64_t> countable_cents(float pounds) {
  const std::optional<int64_t> cents = rounded_cents(pounds);
  if (!cents || static_cast<double>(*cents) >= kMostCents) return std::nullopt;
  return cents;
}

// The currency text depends only on the sign and the cents the value
// rounds to, so many nearby floats share one entry. The text stays until
// the next one is asked.
const QString& remembered_money_text(const Machine& m, float pounds, int64_t cents) {
  MoneyTexts& texts = learned_texts(m);
  const bool negative = pounds < 0;
  const uint64_t key = static_cast<uint64_t>(cents) << 1U | (negative ? 1U : 0U);
  return texts.memo.text(key, [&](QString& into) {
    if (!texts.shape) {
      into = format_money(texts.locale, pounds);
      return;
    }
    DisplayLine line;
    texts.shape->append_to(line, cents, negative);
    into.setUnicode(line.constData(), line.size());
  });
}

}  // namespace

QString money_text(const Machine& m, float pounds) {
  const std::optional<int64_t> cents = countable_cents(pounds);
  if (!cents) return format_money(m.config.locale, pounds);
  return remembered_money_text(m, pounds, *cents);
}

void append_money_text(const Machine& m, DisplayLine& out, float pounds) {
  const std::optional<int64_t> cents = countable_cents(pounds);
  if (!cents) {
    append_text(out, format_money(m.config.locale, pounds));
    return;
  }
  append_text(out, remembered_money_text(m, pounds, *cents));
}

}  // namespace zorvane
