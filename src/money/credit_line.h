#pragma once

#include <QString>

namespace zorvane {

struct Machine;

// The standing display text: the bank in the currency format, a gap of
// `gap` spaces, then the credit count.
QString credit_line(const Machine& m, int gap = 17);
void show_credit_line(Machine& m, int gap = 17);

}  // namespace zorvane
