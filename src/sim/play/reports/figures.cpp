/*
 * Formats integers, pence, decimals and virtual milliseconds as the reports print them;
 * pounds_text and clock_text use grouped for their thousands commas.
 */
#include "sim/play/reports/figures.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zorvane::sim {

std::string grouped(int64_t n) {
  // The magnitude is taken through uint64_t, so negating the most negative int64_t cannot
  // overflow; the sign is put back at the end.
  const std::string digits =
      std::to_string(n < 0 ? -static_cast<uint64_t>(n) : static_cast<uint64_t>(n));
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit that has a multiple of three digits after it: for 1234567 (7
    // digits) that is at i = 1 and i = 4.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return n < 0 ? "-" + out : out;
}

std::string pounds_text(int64_t pence) {
  const uint64_t whole = static_cast<uint64_t>(std::llabs(pence));
  char cents[4];
  // Always two digits, so -5 pence gives -£0.05.
  std::snprintf(cents, sizeof cents, "%02d", static_cast<int>(whole % 100));
  return std::string(pence < 0 ? "-" : "") + "\u00A3" + grouped(static_cast<int64_t>(whole / 100)) +
         "." + cents;
}

std::string fixed(double value, int decimals) {
  if (!std::isfinite(value)) return "-";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  return buf;
}

std::string clock_text(int64_t ms) {
  // Hours do not wrap at 24 and take commas: 1570325000 ms is 1570325 s, which is 436 h, 12 min
  // and 5 s.
  const int64_t seconds = ms / 1000;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s:%02d:%02d", grouped(seconds / 3600).c_str(),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return buf;
}

}  // namespace zorvane::sim
