#pragma once

#include <QString>
#include <cstdint>

#include "core/machine.h"

namespace zorvane {

enum class PrizeSource : uint8_t { line, streak };
// In the order of `nudge_mode` 1 to 3.
enum class NudgeKind : uint8_t { plain, random, skill };
enum class StreakKind : uint8_t { red, blue, mixed };
// What earns the next spin free: both are played as an I LIKE IT spin.
enum class FreeSpinAward : uint8_t { dont_hold_any, let_em_spin };
enum class RepeatFeature : uint8_t { jackpot, streak };

// The holds a spin starts with.
struct HoldUse {
  bool offered = false;
  int held = 0;
};

struct Prize {
  PrizeSource source = PrizeSource::line;
  // Ladder position 1 to 11; 0 for a sum the ladder does not show.
  int rung = 0;
  float value = 0;
};

// What happens in a game, told as it happens, for whoever keeps books on the
// machine. Apart from the player's outputs: the window and the script
// driver keep none and leave `Machine::events` empty, which costs them one
// pointer test per event. Each call comes from inside the procedure that
// makes it happen, after the machine has decided it.
class GameEvents {
 public:
  virtual ~GameEvents() = default;

  // A stake bought a spin.
  virtual void game_started(float /*stake*/, HoldUse /*holds*/) {}
  virtual void free_spin_awarded(FreeSpinAward /*award*/) {}
  // A free spin is played: the I LIKE IT spin.
  virtual void free_spin_started(HoldUse /*holds*/) {}
  virtual void nudges_awarded(NudgeKind /*kind*/, int /*nudges*/) {}
  // The lamps lit a streak; a streak taken again on its repeat chance
  // starts no new one.
  virtual void streak_started(StreakKind /*kind*/) {}
  // The WINNER announcement of a prize begins.
  virtual void prize_announced(const Prize& /*prize*/) {}
  // One step of a payout moved `amount` into the bank.
  virtual void payout_step(float /*amount*/) {}
  virtual void repeat_offered(RepeatFeature /*feature*/) {}
  virtual void repeat_decided(RepeatFeature /*feature*/, bool /*taken*/) {}
  // Step 1 to 4 of a transfer moved `amount` from the bank to the credits.
  virtual void transfer_step(int /*step*/, float /*amount*/) {}
};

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
inline void announce_transfer_step(Machine& m, int step, float amount) {
  if (m.events) m.events->transfer_step(step, amount);
}

}  // namespace zorvane
