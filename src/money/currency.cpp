#include "money/currency.h"

namespace zorvane {

QLocale money_locale(const QString& name) {
  const QLocale chosen = name.isEmpty() ? QLocale::system() : QLocale(name);
  if (chosen.currencySymbol().isEmpty()) return QLocale(QLocale::English, QLocale::UnitedKingdom);
  return chosen;
}

QString format_money(const QLocale& locale, float pounds) {
  return locale.toCurrencyString(static_cast<double>(pounds), locale.currencySymbol(), 2);
}

}  // namespace zorvane
