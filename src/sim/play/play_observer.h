#pragma once

#include <cstdint>

#include "core/timers.h"
#include "sim/play/play_tally.h"
#include "sim/play/work_units.h"

namespace zorvane {
struct Machine;
}

namespace zorvane::sim {

struct PlayerInput;

// The few values whose change tells what an input or a tick did.
struct MachineGlance {
  uint32_t timers = 0;
  float bank = 0;
  float drift = 0;
  float streak_pot = 0;
  float actual_percent = 0;
  int16_t hold_enabled = 0;
  int16_t pair_holds = 0;
  int held = 0;
};

MachineGlance glance(const Machine& m);

// Keeps the books of a run by looking at the machine before and after every
// input and every tick: a game is a press of start that takes a stake, a
// prize is the ladder announcement starting, money paid is what the payout
// moves into the bank.
class PlayObserver {
 public:
  PlayObserver(PlayTally& tally, const UnitPlan& plan) : tally_(tally), plan_(plan) {}

  void after_input(const Machine& m, const MachineGlance& before, const PlayerInput& input);
  // A tick needs less: which timers ran before it, and the bank.
  void after_tick(const Machine& m, uint32_t timers_before, float bank_before, TimerId tick);
  // Closes the last game and the books.
  void finish(const Machine& m);

 private:
  enum class Feature : uint8_t { none, jackpot, streak };

  void after_event(const Machine& m, uint32_t timers_before);
  void look_for_advice(const Machine& m);
  void begin_game(const Machine& m, const MachineGlance& before);
  void close_game();
  void add_point(int64_t games, const MachineGlance& at);
  void prize_announced(const Machine& m);

  PlayTally& tally_;
  UnitPlan plan_;
  int64_t game_paid_pence_ = 0;
  int64_t batch_games_ = 0;
  int64_t batch_paid_pence_ = 0;
  int64_t first_game_ms_ = -1;
  bool like_it_pending_ = false;
  Feature feature_ = Feature::none;
  std::size_t streak_kind_ = 0;
  int64_t streak_total_pence_ = 0;
  std::size_t nudge_kind_ = 0;
  bool dont_hold_ = false;
};

}  // namespace zorvane::sim
