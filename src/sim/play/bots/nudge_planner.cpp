#include "sim/play/bots/nudge_planner.h"

#include "core/machine.h"
#include "reels/reel_strip.h"

namespace zorvane::sim {

namespace {

// After a nudge the machine relights the whole grid from the positions (no
// reel is held while nudging), so every lamp follows its reel's position.
std::string_view lamp_at(int position) {
  if (!is_strip_position(position)) return "";
  return kStrip[static_cast<std::size_t>(position - 1)].streak_lamp;
}

NudgeSituation nudged(const NudgeSituation& from, int reel) {
  NudgeSituation next = from;
  int& position = next.positions[static_cast<std::size_t>(reel - 1)];
  position = position - 1 == 0 ? kStripLength : position - 1;
  if (is_strip_position(position)) {
    next.line[static_cast<std::size_t>(reel - 1)].symbol =
        kStrip[static_cast<std::size_t>(position - 1)].symbol;
  }
  for (std::size_t r = 0; r < 3; ++r) next.line[r].lamp = lamp_at(next.positions[r]);
  --next.nudges;
  return next;
}

constexpr double kChanceOfHoldsAfterNudges = 1.0 / 3.0;

NudgePlan best_from(const NudgeSituation& here) {
  NudgePlan best;
  bool found = false;
  for (int reel = 1; reel <= 3; ++reel) {
    const NudgeSituation next = nudged(here, reel);
    NudgePlan plan;
    if (const double worth = line_worth(next.line); worth > 0) {
      plan.worth = worth;
    } else if (next.nudges == 0) {
      plan.worth = kChanceOfHoldsAfterNudges * line_worth(completed_pair(next.line));
    } else {
      plan = best_from(next);
    }
    plan.reels.insert(plan.reels.begin(), reel);
    // Ties go to the shorter plan, then to the lower reel.
    if (!found || plan.worth > best.worth ||
        (plan.worth == best.worth && plan.reels.size() < best.reels.size())) {
      best = std::move(plan);
      found = true;
    }
  }
  return best;
}

}  // namespace

NudgeSituation read_nudge_situation(const Machine& m) {
  const MachineState& s = m.state;
  return {{s.reel_pos1, s.reel_pos2, s.reel_pos3}, read_line(m), s.nudges};
}

NudgePlan plan_nudges(const NudgeSituation& start) {
  if (start.nudges <= 0) return {};
  return best_from(start);
}

}  // namespace zorvane::sim
