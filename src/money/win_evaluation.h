#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "money/pay_table.h"

namespace zorvane {

struct Machine;

// How the machine reads a line once the reels rest, for its own texts and for
// the names a simulator's player reads off the glass alike: reels 1 to 3.
template <typename Text>
using ThreeReels = std::array<Text, 3>;

// The ladder position a line of win-line symbols pays, or 0 for none: three
// of a kind in the pay table's order, then a mix of one family that is not
// three of one symbol.
template <typename Text>
int line_rung(const ThreeReels<Text>& symbols) {
  const bool three = symbols[0] == symbols[1] && symbols[1] == symbols[2];
  if (three) {
    for (const ThreeOfAKind& line : kThreeOfAKind) {
      if (is_named(symbols[0], line.symbol)) return line.rung;
    }
    return 0;
  }
  const auto in = [](const Text& symbol, const MixedLine& mix) {
    return std::any_of(mix.family.begin(), mix.family.end(),
                       [&](std::string_view name) { return is_named(symbol, name); });
  };
  for (const MixedLine& mix : kMixedLines) {
    if (in(symbols[0], mix) && in(symbols[1], mix) && in(symbols[2], mix)) return mix.rung;
  }
  return 0;
}

// The streak the streak lamps of the three reels start ("red", "blue" or
// "mixed"), or "" for none: all red, all blue, or all lit in mixed colours.
template <typename Text>
std::string_view line_streak(const ThreeReels<Text>& lamps) {
  const auto all = [&](auto is) { return std::all_of(lamps.begin(), lamps.end(), is); };
  if (all([](const Text& l) { return is_named(l, "red"); })) return "red";
  if (all([](const Text& l) { return is_named(l, "blue"); })) return "blue";
  if (all([](const Text& l) { return is_named(l, "red") || is_named(l, "blue"); })) return "mixed";
  return {};
}

// Reads the win line and the streak lamps once the reels rest: a streak
// takes precedence over a paying line, which goes to the cash ladder.
void evaluate_win(Machine& m);

}  // namespace zorvane
