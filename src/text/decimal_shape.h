#pragma once

#include <optional>
#include <string_view>

namespace zorvane {

// What one look along a decimal number tells without converting it.
struct DecimalShape {
  // Smaller than one in size, zero included; a number too small for a float
  // is then as good as zero, while one too large is no amount at all.
  bool below_one = true;
};

// The shape of a number as the saved files may hold it: an optional minus,
// digits with at most one point among them (a digit on at least one side),
// and an optional exponent of e or E, a sign and digits. Nothing when the
// text has another shape. Takes one pass, however long the text.
std::optional<DecimalShape> decimal_shape(std::string_view text);

}  // namespace zorvane
