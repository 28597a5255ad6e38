#pragma once

#include <QString>
#include <array>
#include <string_view>

namespace zorvane {
struct Machine;
}

namespace zorvane::sim {

// One reel as a player reads it off the glass: the symbol on the win line
// and the streak lamp of its column ("red", "blue" or "").
struct ReelReading {
  std::string_view symbol;
  std::string_view lamp;
  bool operator==(const ReelReading&) const = default;
};
using LineReading = std::array<ReelReading, 3>;

// The line the machine shows now.
LineReading read_line(const Machine& m);

// What a line is worth to a player who knows the pay table printed on the
// cabinet, reckoned by the machine's own rule: lit streak lamps on all three
// reels beat any line, and a streak is reckoned at the total it usually runs
// to before its repeat chance says NO; otherwise the prize of the line, in
// pounds. Nothing is worth 0.
double line_worth(const LineReading& line);

// The line after the free I LIKE IT spin that DONT HOLD ANY promises: the
// odd reel of the first like pair (reels 2 and 3, then 1 and 3, then 1 and
// 2) takes the pair's symbol and lamp. Unchanged when no like pair shows.
LineReading completed_pair(const LineReading& line);

}  // namespace zorvane::sim
