#include "sim/play/bots/player_habits.h"

#include "core/idle.h"
#include "core/machine.h"
#include "machine/keyboard.h"

namespace zorvane::sim {

namespace {

// A game needs more than this many credits; the bank counts as empty at
// this or less.
constexpr float kCreditsForAGame = 0.1F;
constexpr float kEmptyBank = 0.1F;

}  // namespace

std::optional<PlayerInput> top_up(const Machine& m, bool use_keys) {
  const MachineState& s = m.state;
  if (s.credits > kCreditsForAGame) return std::nullopt;
  if (!machine_is_idle(m) || m.timers.is_enabled(TimerId::banktocredits)) return std::nullopt;
  if (s.bank > kEmptyBank) {
    return use_keys ? PlayerInput{KeyInput{kTransferKey}}
                    : PlayerInput{ClickInput{Control::transfer}};
  }
  return PlayerInput{MenuInput{MenuCommand::newgame}};
}

bool repeat_chance_open(const Machine& m) {
  // The button comes back on every tick; one press is enough.
  return m.timers.is_enabled(TimerId::yes_no) && is_enabled(m, Control::stopper) &&
         m.state.stop_pressed == 0;
}

bool nudging(const Machine& m) {
  return m.timers.is_enabled(TimerId::nudgetimer) && m.state.nudges >= 1;
}

bool selecting_nudges(const Machine& m) {
  return m.timers.is_enabled(TimerId::skill_nudges) || m.timers.is_enabled(TimerId::pseudo_nudges);
}

bool start_would_play(const Machine& m) {
  if (!is_enabled(m, Control::start)) return false;
  return selecting_nudges(m) || m.state.credits > kCreditsForAGame;
}

}  // namespace zorvane::sim
