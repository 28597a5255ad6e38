/*
 * Decides whether holds are offered for the next game by setting hold_enabled to -1, either on a
 * random draw or on a pair in the win line. It only ever sets the flag and never clears it.
 */
#include "money/hold_offer.h"

#include "core/machine.h"

namespace zorvane {

namespace {

// Counts the win-line symbols equal to `symbol`, so three of a kind passes too.
bool two_on_the_line(const MachineState& s, const char* symbol) {
  const QLatin1String wanted(symbol);
  const int count = (s.line_symbol1 == wanted ? 1 : 0) + (s.line_symbol2 == wanted ? 1 : 0) +
                    (s.line_symbol3 == wanted ? 1 : 0);
  return count >= 2;
}

}  // namespace

void decide_hold_offer(Machine& m) {
  MachineState& s = m.state;
  // The generator was seeded once when the program started.
  const int draw = m.random.draw(6);
  if (draw == 1 || draw == 3) s.hold_enabled = -1;
  if ((s.pair_holds == 1 || s.pair_holds == 2) && two_on_the_line(s, "pound")) {
    s.hold_enabled = -1;
  }
  if (s.pair_holds == 1) {
    if (two_on_the_line(s, "cherry")) s.hold_enabled = -1;
    if (two_on_the_line(s, "melon")) s.hold_enabled = -1;
  }
}

}  // namespace zorvane
