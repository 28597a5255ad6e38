#include "core/money_texts.h"

#include <array>
#include <cstdio>

namespace zorvane {

namespace {

// Builds a text in one go: a payout asks for a new sum on every tick.
class Builder {
 public:
  void add(const QString& s) {
    for (const QChar c : s) add(c.unicode());
  }
  void add(char16_t c) {
    if (size_ < buffer_.size()) buffer_[size_++] = c;
  }
  QString text() const {
    return QString(reinterpret_cast<const QChar*>(buffer_.data()), static_cast<qsizetype>(size_));
  }

 private:
  std::array<char16_t, 96> buffer_{};
  std::size_t size_ = 0;
};

}  // namespace

QString MoneyShape::text(int64_t cents, bool negative) const {
  char whole[24];
  const int digits =
      std::snprintf(whole, sizeof whole, "%lld", static_cast<long long>(cents / 100));
  const int pence = static_cast<int>(cents % 100);
  Builder out;
  out.add(negative ? negative_prefix : positive_prefix);
  // A leading group shorter than the locale's least group joins the next.
  const int lead = digits % 3 == 0 ? 3 : digits % 3;
  for (int i = 0; i < digits; ++i) {
    const bool boundary = i > 0 && (digits - i) % 3 == 0;
    if (boundary && (i != lead || lead >= min_grouping)) out.add(group_separator);
    out.add(static_cast<char16_t>(whole[i]));
  }
  out.add(decimal_point);
  out.add(static_cast<char16_t>(u'0' + pence / 10));
  out.add(static_cast<char16_t>(u'0' + pence % 10));
  out.add(negative ? negative_suffix : positive_suffix);
  return out.text();
}

}  // namespace zorvane
