#pragma once

#include <optional>

#include "core/idle.h"
#include "core/machine.h"
#include "machine/keyboard.h"
#include "machine/player_input.h"

namespace zorvane::sim {

// What every bot does alike. The bots ask these after every tick, so they
// stand here, inline, where the bots' own questions can take them in.

// A game needs more than this many credits; the bank counts as empty at
// this or less.
inline constexpr float kCreditsForAGame = 0.1F;
inline constexpr float kEmptyBank = 0.1F;

// Out of credits with the machine at rest: £1 from the bank while it holds
// any, else a new game. Nothing while credits are left or a sequence runs.
inline std::optional<PlayerInput> top_up(const Machine& m, bool use_keys) {
  const MachineState& s = m.state;
  if (s.credits > kCreditsForAGame) return std::nullopt;
  if (!machine_is_idle(m) || m.timers.is_enabled(TimerId::banktocredits)) return std::nullopt;
  if (s.bank > kEmptyBank) {
    return use_keys ? PlayerInput{KeyInput{kTransferKey}}
                    : PlayerInput{ClickInput{Control::transfer}};
  }
  return PlayerInput{MenuInput{MenuCommand::newgame}};
}

// The YES/NO of a repeat chance is running, the stop button takes a press
// and the player has not pressed it yet.
inline bool repeat_chance_open(const Machine& m) {
  // The button comes back on every tick; one press is enough.
  return m.timers.is_enabled(TimerId::yes_no) && is_enabled(m, Control::stopper) &&
         m.state.stop_pressed == 0;
}

// The nudge phase is on ("NUDGE NOW") with nudges left to use.
inline bool nudging(const Machine& m) {
  return m.timers.is_enabled(TimerId::nudgetimer) && m.state.nudges >= 1;
}

// A skill or random nudge selection waits for the start button.
inline bool selecting_nudges(const Machine& m) {
  return m.timers.is_enabled(TimerId::skill_nudges) || m.timers.is_enabled(TimerId::pseudo_nudges);
}

// A press of start would do something: end a selection, or start a game
// with the credits to pay for it. A press with too few credits would only
// darken the button until more credits come, so no player makes it.
inline bool start_would_play(const Machine& m) {
  if (!is_enabled(m, Control::start)) return false;
  return selecting_nudges(m) || m.state.credits > kCreditsForAGame;
}

}  // namespace zorvane::sim
