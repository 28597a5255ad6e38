#pragma once

#include <cstdint>
#include <string>

#include "core/game_events.h"

namespace zorvane {
struct Machine;
}

namespace zorvane::sim {

struct PlayerInput;

// Watches a machine for the moments worth keeping: it hears every event of
// the games first and hands it on to the books unchanged, and the session
// shows it the machine at the points where a recording may begin or end.
class MomentWatch : public GameEvents {
 public:
  // The machine watched and the books every event is handed on to; set
  // by the session before the first game.
  void watch(const Machine& m, GameEvents& books) {
    machine_ = &m;
    books_ = &books;
    begin(m);
  }

  // The machine as the session starts to play it, and as the player finds
  // it before each input: every tick due so far has run.
  virtual void begin(const Machine& /*m*/) {}
  virtual void before_input(const Machine& /*m*/, const PlayerInput& /*input*/) {}
  // `questions` counts the machine's Yes/No questions so far, each of which
  // the player answered No. False ends the play here.
  virtual bool after_input(const Machine& /*m*/, const PlayerInput& /*input*/,
                           int64_t /*questions*/) {
    return true;
  }
  // The unit's last game has ended.
  virtual void at_end(const Machine& /*m*/) {}
  // A rule of the machine is broken, as the soak's check says just before it
  // stops the run.
  virtual void broke(const Machine& /*m*/, const std::string& /*what*/) {}

  void game_started(float stake, HoldUse holds) override { books_->game_started(stake, holds); }
  void free_spin_awarded(FreeSpinAward award) override { books_->free_spin_awarded(award); }
  void free_spin_started(HoldUse holds) override { books_->free_spin_started(holds); }
  void nudges_awarded(NudgeKind kind, int nudges) override { books_->nudges_awarded(kind, nudges); }
  void streak_started(StreakKind kind) override { books_->streak_started(kind); }
  void prize_announced(const Prize& prize) override { books_->prize_announced(prize); }
  void payout_step(float amount) override { books_->payout_step(amount); }
  void repeat_offered(RepeatFeature feature) override { books_->repeat_offered(feature); }
  void repeat_decided(RepeatFeature feature, bool taken) override {
    books_->repeat_decided(feature, taken);
  }
  void transfer_step(int step, float amount) override { books_->transfer_step(step, amount); }
  void bad_hold() override { books_->bad_hold(); }

 protected:
  const Machine& machine() const { return *machine_; }

 private:
  const Machine* machine_ = nullptr;
  GameEvents* books_ = nullptr;
};

}  // namespace zorvane::sim
