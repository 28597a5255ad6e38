#pragma once

#include <cstdint>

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
  // A hold press the machine refused as a bad hold: one during DONT HOLD
  // ANY (or after a bad hold), or one more after LET 'EM SPIN.
  virtual void bad_hold() {}
};

}  // namespace zorvane
