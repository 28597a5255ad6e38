#include "sim/play/line_reckoning.h"

#include <algorithm>

#include "core/machine.h"

namespace zorvane::sim {

namespace {

struct Prize {
  std::string_view symbol;
  double pounds;
};

// Three of a kind, as the pay table lists them.
constexpr std::array<Prize, 9> kThreeOfAKind{{
    {"bell", 25},
    {"rseven", 15},
    {"bseven", 10},
    {"rbar", 7},
    {"ybar", 5},
    {"gbar", 4},
    {"melon", 3},
    {"cherry", 2},
    {"pound", 1},
}};
constexpr double kMixedBars = 2.4;
constexpr double kMixedSevens = 1.6;

// A streak runs until its total passes the limit of its colour.
constexpr double kRedStreak = 20;
constexpr double kBlueStreak = 12;
constexpr double kMixedStreak = 7;

// The names a reel can show, so a reading can point at them.
constexpr std::array<std::string_view, 13> kNames{"bell",  "pound", "bseven", "ybar", "cherry",
                                                  "melon", "rbar",  "blue",   "gbar", "rseven",
                                                  "red",   "",      "other"};

std::string_view name_of(const QString& text) {
  for (std::string_view name : kNames) {
    if (text == QLatin1String(name.data(), static_cast<qsizetype>(name.size()))) return name;
  }
  return kNames.back();
}

bool all_in(const LineReading& line, std::initializer_list<std::string_view> family) {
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
  const auto tail = [](std::string_view s) { return s.substr(s.size() > 3 ? s.size() - 3 : 0); };
  return tail(a) == tail(b);
}

double line_worth(const LineReading& line) {
  const auto lamps_are = [&](std::string_view colour) {
    return std::all_of(line.begin(), line.end(),
                       [&](const ReelReading& r) { return r.lamp == colour; });
  };
  if (lamps_are("red")) return kRedStreak;
  if (lamps_are("blue")) return kBlueStreak;
  if (std::all_of(line.begin(), line.end(), [](const ReelReading& r) { return lit(r.lamp); })) {
    return kMixedStreak;
  }
  const bool three = line[0].symbol == line[1].symbol && line[1].symbol == line[2].symbol;
  if (three) {
    for (const Prize& p : kThreeOfAKind) {
      if (p.symbol == line[0].symbol) return p.pounds;
    }
    return 0;
  }
  if (all_in(line, {"gbar", "ybar", "rbar"})) return kMixedBars;
  if (all_in(line, {"rseven", "bseven"})) return kMixedSevens;
  return 0;
}

LineReading completed_pair(const LineReading& line) {
  LineReading done = line;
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
