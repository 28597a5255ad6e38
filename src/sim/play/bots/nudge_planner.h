#pragma once

#include <array>
#include <vector>

#include "sim/play/soak/line_reckoning.h"

namespace zorvane {
struct Machine;
}

namespace zorvane::sim {

// The reels at the start of a nudge, as a practised player sees them: the
// strip positions (which the player knows by heart), the line and the
// nudges left.
struct NudgeSituation {
  std::array<int, 3> positions{};
  LineReading line{};
  int nudges = 0;
};

NudgeSituation read_nudge_situation(const Machine& m);

struct NudgePlan {
  // Reels (1 to 3) to nudge, in order. The machine looks at the line after
  // every nudge and the phase ends at the first win, so the plan stops there.
  std::vector<int> reels;
  // What the line at the end is worth (line_worth), or, without a win, a
  // third of what the free spin would bring: holds come one time in three
  // after a nudge phase, with DONT HOLD ANY when a like pair stands.
  double worth = 0;
};

// The order of nudges that ends on the best line. Every nudge must be used
// before the machine goes on, so a plan without a win uses them all.
NudgePlan plan_nudges(const NudgeSituation& start);

}  // namespace zorvane::sim
