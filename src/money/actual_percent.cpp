#include "money/actual_percent.h"

#include <algorithm>
#include <limits>

#include "core/machine.h"

namespace zorvane {

float books_percent(float money_out, float money_in) {
  constexpr float kMost = std::numeric_limits<float>::max();
  // Books a float can hold may still imply a percentage it cannot (a
  // hand-edited file, or years of play); the largest it can hold says as
  // much and keeps the odds and the statistics working on a number.
  return std::clamp(money_out / money_in * 100, -kMost, kMost);
}

void update_actual_percent(Machine& m) {
  MachineState& s = m.state;
  s.actual_percent = s.money_in != 0 ? books_percent(s.money_out, s.money_in) : 0.0F;
}

}  // namespace zorvane
