/*
 * Turns the machine's win line into fixed names of symbols and streak lamps, values such a line,
 * and fills in a like pair. read_line matches each state text against a table of names, so a
 * reading holds views into that constant table rather than copies. line_worth values a full streak
 * first and falls back to the line's rung; completed_pair copies one reel's reading onto the odd
 * reel of a pair.
 */
#include "sim/play/soak/line_reckoning.h"

#include "core/machine.h"
#include "money/pay_table.h"
#include "money/win_evaluation.h"
#include "reels/reel_strip.h"

namespace zorvane::sim {

namespace {

double in_pounds(int pence) {
  return static_cast<double>(pence) / 100.0;
}

// The names a reel can show, so a reading can point at them.
constexpr std::array<std::string_view, 13> kNames{"bell",  "pound", "bseven", "ybar", "cherry",
                                                  "melon", "rbar",  "blue",   "gbar", "rseven",
                                                  "red",   "",      "other"};

// Text that matches no name in the table reads as the last entry, "other".
std::string_view name_of(const QString& text) {
  for (std::string_view name : kNames) {
    if (text == latin1(name)) return name;
  }
  return kNames.back();
}

}  // namespace

LineReading read_line(const Machine& m) {
  const MachineState& s = m.state;
  return {{{name_of(s.line_symbol1), name_of(s.streak_lamp1)},
           {name_of(s.line_symbol2), name_of(s.streak_lamp2)},
           {name_of(s.line_symbol3), name_of(s.streak_lamp3)}}};
}

double line_worth(const LineReading& line) {
  const std::string_view streak =
      line_streak<std::string_view>({line[0].lamp, line[1].lamp, line[2].lamp});
  // A streak runs until its total passes the limit of its colour.
  if (!streak.empty()) return in_pounds(streak_prizes(streak)->limit_pence);
  const int rung = line_rung<std::string_view>({line[0].symbol, line[1].symbol, line[2].symbol});
  // A rung of 0 means the line pays nothing.
  return rung > 0 ? in_pounds(ladder_pence(rung)) : 0;
}

LineReading completed_pair(const LineReading& line) {
  LineReading done = line;
  // The order of the checks decides the outcome when more than one pair is like. Reels 2 and 3 win
  // first, in which case reel 1 takes reel 2's symbol and lamp.
  if (is_like(line[1].symbol, line[2].symbol)) {
    done[0] = line[1];
  } else if (is_like(line[0].symbol, line[2].symbol)) {
    done[1] = line[0];
  } else if (is_like(line[0].symbol, line[1].symbol)) {
    done[2] = line[0];
  }
  return done;
}

}  // namespace zorvane::sim
