#include "money/credit_line.h"

#include "core/machine.h"
#include "core/number_text.h"
#include "money/currency.h"
#include "presentation/display.h"

namespace zorvane {

QString credit_line(const Machine& m, int gap) {
  return money_text(m, m.state.bank) + QString(gap, u' ') + plain_number(m.state.credits);
}

void show_credit_line(Machine& m, int gap) {
  set_display_text(m, money_text(m, m.state.bank), gap, plain_number(m.state.credits));
  refresh_display(m);
}

}  // namespace zorvane
