#pragma once

#include <QString>

#include "text/display_line.h"

namespace zorvane {

// A float as plain decimal text: at most seven significant digits, never an
// exponent, no trailing zeros and no point when whole (20, 18.75, 0.05).
QString plain_number(float value);

// The same text written onto the end of `out`; the credit count is on every
// credit line.
void append_plain_number(DisplayLine& out, float value);

}  // namespace zorvane
