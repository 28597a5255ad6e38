/*
 * Helpers for game announcements, which go out only when a listener is set in m.events.
 */
#include "money/game_announcements.h"

#include "features/holds.h"
#include "money/pay_table.h"

namespace zorvane {

HoldUse hold_use(const Machine& m) {
  return {m.state.hold_enabled == -1, held_count(m)};
}

void announce_prize(Machine& m, PrizeSource source, float value) {
  if (m.events) m.events->prize_announced({source, ladder_rung_of(value), value});
}

StreakKind streak_kind_named(const QString& kind) {
  if (kind == QLatin1String("red")) return StreakKind::red;
  if (kind == QLatin1String("blue")) return StreakKind::blue;
  // Any other name, the empty one included, counts as mixed.
  return StreakKind::mixed;
}

void announce_nudges_awarded(Machine& m) {
  const int mode = m.state.nudge_mode;
  if (m.events == nullptr || mode < 1 || mode > 3) return;
  // Modes 1 to 3 become NudgeKind values 0 to 2.
  m.events->nudges_awarded(static_cast<NudgeKind>(mode - 1), m.state.nudges);
}

}  // namespace zorvane
