/*
 * Builds the standing bank and credits line in two ways: as a QString, or composed straight into
 * the display line from the remembered money text.
 */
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
  show_composed(m, [&m, gap](DisplayLine& line) {
    append_money_text(m, line, m.state.bank);
    append_spaces(line, gap);
    append_plain_number(line, m.state.credits);
  });
}

}  // namespace zorvane
