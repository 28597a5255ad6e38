#include "money/credit_line.h"

#include "core/machine.h"
#include "money/currency.h"
#include "presentation/display.h"
#include "text/number_text.h"

namespace zorvane {

QString credit_line(const Machine& m, int gap) {
  return money_text(m, m.state.bank) + QString(gap, u' ') + plain_number(m.state.credits);
}

void show_credit_line(Machine& m, int gap) {
  QString& text = clear_display_text(m);
  append_money_text(m, text, m.state.bank);
  text.resize(text.size() + gap, u' ');
  append_plain_number(text, m.state.credits);
  refresh_display(m);
}

}  // namespace zorvane
