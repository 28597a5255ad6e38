#pragma once

#include <QString>

#include "core/game_events.h"
#include "core/machine.h"

namespace zorvane {

// What the machine holds when it tells of these; only gathered for a
// listener.
HoldUse hold_use(const Machine& m);
StreakKind streak_kind_named(const QString& kind);

// The procedures announce through these, one line each, at the point where
// the event happens.
inline void announce_game_started(Machine& m, float stake) {
  if (m.events) m.events->game_started(stake, hold_use(m));
}
inline void announce_free_spin_awarded(Machine& m, FreeSpinAward award) {
  if (m.events) m.events->free_spin_awarded(award);
}
inline void announce_free_spin_started(Machine& m) {
  if (m.events) m.events->free_spin_started(hold_use(m));
}
// The kind and count are those the machine has just set.
void announce_nudges_awarded(Machine& m);
inline void announce_streak_started(Machine& m, const QString& kind) {
  if (m.events) m.events->streak_started(streak_kind_named(kind));
}
// The prize's ladder position is looked up only for a listener.
void announce_prize(Machine& m, PrizeSource source, float value);
inline void announce_payout_step(Machine& m, float amount) {
  if (m.events) m.events->payout_step(amount);
}
inline void announce_repeat_offered(Machine& m, RepeatFeature feature) {
  if (m.events) m.events->repeat_offered(feature);
}
inline void announce_repeat_decided(Machine& m, RepeatFeature feature, bool taken) {
  if (m.events) m.events->repeat_decided(feature, taken);
}
inline void announce_bad_hold(Machine& m) {
  if (m.events) m.events->bad_hold();
}
inline void announce_transfer_step(Machine& m, int step, float amount) {
  if (m.events) m.events->transfer_step(step, amount);
}

}  // namespace zorvane
