/*
 * Reads the win line's three reels from the machine state and values them in pounds: lit lamps pay
 * their streak limit, three of a symbol their rung, or else the first mixed family covering all
 * three.
 */
#include "sim/play/line_reckoning.h"

#include <algorithm>
#include <span>

#include "core/machine.h"
#include "money/pay_table.h"

namespace zorvane::sim {

namespace {

double in_pounds(int pence) {
  return static_cast<double>(pence) / 100.0;
}

// The names a reel can show, so a reading can point at them.
constexpr std::array<std::string_view, 13> kNames{"bell",  "pound", "bseven", "ybar", "cherry",
                                                  "melon", "rbar",  "blue",   "gbar", "rseven",
                                                  "red",   "",      "other"};

// Returns the view held in kNames, not one into `text`, so a reading outlives the state; an
// unknown name reads as "other".
std::string_view name_of(const QString& text) {
  for (std::string_view name : kNames) {
    if (text == latin1(name)) return name;
  }
  return kNames.back();
}

bool all_in(const LineReading& line, std::span<const std::string_view> family) {
  return std::all_of(line.begin(), line.end(), [&](const ReelReading& r) {
    return std::find(family.begin(), family.end(), r.symbol) != family.end();
  });
}

bool lit(std::string_view lamp) {
  return lamp == "red" || lamp == "blue";
}

}  // namespace

LineReading read_line(const Machine& m) {
  const MachineState& s = m.state;
  return {{{name_of(s.line_symbol1), name_of(s.streak_lamp1)},
           {name_of(s.line_symbol2), name_of(s.streak_lamp2)},
           {name_of(s.line_symbol3), name_of(s.streak_lamp3)}}};
}

bool alike(std::string_view a, std::string_view b) {
  // Names compare by their last three letters: "bseven" and "rseven" both end in "ven", "ybar" and
  // "gbar" in "bar"; a shorter name is compared whole.
  const auto tail = [](std::string_view s) { return s.substr(s.size() > 3 ? s.size() - 3 : 0); };
  return tail(a) == tail(b);
}

double line_worth(const LineReading& line) {
  const auto lamps_are = [&](std::string_view colour) {
    return std::all_of(line.begin(), line.end(),
                       [&](const ReelReading& r) { return r.lamp == colour; });
  };
  std::string_view streak;
  if (lamps_are("red")) {
    streak = "red";
  } else if (lamps_are("blue")) {
    streak = "blue";
  } else if (std::all_of(line.begin(), line.end(),
                         [](const ReelReading& r) { return lit(r.lamp); })) {
    streak = "mixed";
  }
  // A streak runs until its total passes the limit of its colour.
  if (!streak.empty()) return in_pounds(streak_prizes(streak)->limit_pence);
  const bool three = line[0].symbol == line[1].symbol && line[1].symbol == line[2].symbol;
  if (three) {
    for (const ThreeOfAKind& paying : kThreeOfAKind) {
      if (paying.symbol == line[0].symbol) return in_pounds(ladder_pence(paying.rung));
    }
    // Three of a symbol with no entry pays nothing and is not tried against the mixed lines.
    return 0;
  }
  // The first family holding all three symbols wins, so the order of kMixedLines matters.
  for (const MixedLine& mix : kMixedLines) {
    if (all_in(line, mix.family)) return in_pounds(ladder_pence(mix.rung));
  }
  return 0;
}

LineReading completed_pair(const LineReading& line) {
  LineReading done = line;
  // Pairs are tested 1-2, then 0-2, then 0-1, and the first alike one is copied whole, lamp
  // included, into the odd reel: bseven, cherry, rseven becomes bseven, bseven, rseven.
  if (alike(line[1].symbol, line[2].symbol)) {
    done[0] = line[1];
  } else if (alike(line[0].symbol, line[2].symbol)) {
    done[1] = line[0];
  } else if (alike(line[0].symbol, line[1].symbol)) {
    done[2] = line[0];
  }
  return done;
}

}  // namespace zorvane::sim
