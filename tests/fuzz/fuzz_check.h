#pragma once

#include <QByteArray>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zorvane::fuzz {

// A broken property is a finding: say which, then crash so libFuzzer keeps
// the input that broke it.
inline void require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

// A number written with seven significant digits reads back within half a
// unit of its seventh digit.
inline bool within_seven_digits(float before, float after) {
  const double a = before;
  const double b = after;
  return std::fabs(a - b) <= std::fmax(std::fabs(a), std::fabs(b)) * 1e-6;
}

// The form the saved files give numbers: plain decimals with "." and no
// exponent, no zero before the point, no trailing zeros after it, no point
// when whole, a minus only on a value other than zero, and at most seven
// significant digits.
inline bool in_number_form(const QByteArray& text) {
  QByteArray digits = text.startsWith('-') ? text.mid(1) : text;
  if (digits.isEmpty() || (text.startsWith('-') && digits == "0")) return false;
  const qsizetype point = digits.indexOf('.');
  if (point >= 0) {
    if (digits.startsWith('0') || digits.endsWith('0') || point == digits.size() - 1) return false;
    digits.remove(point, 1);
  } else if (digits.startsWith('0') && digits != "0") {
    return false;
  }
  for (const char c : digits) {
    if (c < '0' || c > '9') return false;
  }
  // Zeros before the first digit that counts, and the zeros that fill a
  // whole number out to its size, are not significant.
  while (digits.startsWith('0') && digits.size() > 1) digits.remove(0, 1);
  if (point < 0) {
    while (digits.endsWith('0') && digits.size() > 1) digits.chop(1);
  }
  return digits.size() <= 7;
}

}  // namespace zorvane::fuzz
