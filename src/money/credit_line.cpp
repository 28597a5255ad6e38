#include "money/credit_line.h"

#include "core/machine.h"
#include "core/number_text.h"
#include "money/currency.h"
#include "presentation/display.h"

namespace zorvane {

QString credit_line(const Machine& m, int gap) {
  return format_money(m.config.locale, m.state.bank) + QString(gap, u' ') +
         plain_number(m.state.credits);
}

void show_credit_line(Machine& m) {
  m.state.display_text = credit_line(m);
  refresh_display(m);
}

}  // namespace zorvane
