#include "text/decimal_shape.h"

#include <cstdint>

namespace zorvane {

namespace {

// An exponent past this moves any number a saved field can hold far out of
// a float's range either way, so counting stops there rather than overflow.
constexpr int64_t kExponentCap = 1'000'000;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<DecimalShape> decimal_shape(std::string_view text) {
  std::size_t i = 0;
  const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
  if (at(i) == '-') ++i;

  // The power of ten of the first digit other than zero, counting the
  // units as 0; nothing while only zeros have been seen.
  std::optional<int64_t> order;
  int64_t whole_digits = 0;
  for (; is_digit(at(i)); ++i, ++whole_digits) {
    if (!order && at(i) != '0') order = -whole_digits;
  }
  if (order) *order += whole_digits - 1;
  int64_t fraction_digits = 0;
  if (at(i) == '.') {
    for (++i; is_digit(at(i)); ++i) {
      ++fraction_digits;
      if (!order && at(i) != '0') order = -fraction_digits;
    }
  }
  if (whole_digits + fraction_digits == 0) return std::nullopt;

  int64_t exponent = 0;
  if (at(i) == 'e' || at(i) == 'E') {
    ++i;
    const bool negative = at(i) == '-';
    if (at(i) == '-' || at(i) == '+') ++i;
    if (!is_digit(at(i))) return std::nullopt;
    for (; is_digit(at(i)); ++i) {
      if (exponent < kExponentCap) exponent = exponent * 10 + (at(i) - '0');
    }
    if (negative) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;
  return DecimalShape{!order || *order + exponent < 0};
}

}  // namespace zorvane
