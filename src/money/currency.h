#pragma once

#include <QLocale>
#include <QString>

namespace zorvane {

// The locale whose currency format shows money: the one named, else the
// user's own; a locale without a currency symbol (C, POSIX) falls back to
// British pounds, the machine's home currency.
QLocale money_locale(const QString& name = QString());

// Money in pounds in the locale's currency format: symbol, grouping, two
// decimals.
QString format_money(const QLocale& locale, float pounds);

}  // namespace zorvane
