#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

#include "text/display_line.h"

namespace zorvane {

struct Machine;

// The locale whose currency format shows money: the one named, else the
// user's own; a locale without a currency symbol (C, POSIX) falls back to
// British pounds, the machine's home currency.
QLocale money_locale(const QString& name = QString());

// Money in pounds in the locale's currency format: symbol, grouping, two
// decimals.
QString format_money(const QLocale& locale, float pounds);

// The same text for the machine's locale, remembered by the machine: the
// display asks for the same sums many times.
QString money_text(const Machine& m, float pounds);

// The same text, remembered as money_text remembers it, copied onto the end
// of `out`: the payout shows a new bank on every tick, and the same few
// banks come back game after game.
void append_money_text(const Machine& m, DisplayLine& out, float pounds);

// The value in whole cents, rounded to the nearest from its exact binary
// value; nothing when it lies exactly half-way, is not finite or is too big
// to count.
std::optional<int64_t> rounded_cents(float pounds);

}  // namespace zorvane
