#pragma once

#include <cstdint>
#include <string>

#include "core/game_events.h"
#include "core/timers.h"
#include "machine/player_input.h"

namespace zorvane {
struct Machine;
}

namespace zorvane::sim {

// Hears one unit of a run as the session plays it: every event the machine
// tells of its games, and the points of the play between them. The session
// tells each of its listeners side by side, in the order it was given them;
// a listener hears only what it overrides and tells no other listener.
class PlayListener : public GameEvents {
 public:
  // The machine as the session starts to play it, booted or put back.
  virtual void begin(const Machine& /*m*/) {}
  // The machine as the player finds it before each input: every tick due
  // so far has run.
  virtual void before_input(const Machine& /*m*/, const PlayerInput& /*input*/) {}
  // The machine as the input leaves it. `questions` counts the machine's
  // Yes/No questions so far, each of which the player answered No. False
  // ends the play here, once every listener has heard the input.
  virtual bool after_input(const Machine& /*m*/, const PlayerInput& /*input*/,
                           int64_t /*questions*/) {
    return true;
  }
  // The unit's last game has ended.
  virtual void at_end(const Machine& /*m*/) {}
  // A rule of the machine is broken (RuleChecker), just before the run
  // stops.
  virtual void broke(const Machine& /*m*/, const std::string& /*what*/) {}
};

// A listener that hears every tick as well. Ticks are most of what a run
// does, so the session tells them only to these.
class TickListener : public PlayListener {
 public:
  virtual void after_tick(const Machine& m, TimerId tick) = 0;
};

}  // namespace zorvane::sim
