#pragma once

#include <optional>

#include "machine/player_input.h"

namespace zorvane {
struct Machine;
}

namespace zorvane::sim {

// What every bot does alike.

// Out of credits with the machine at rest: £1 from the bank while it holds
// any, else a new game. Nothing while credits are left or a sequence runs.
std::optional<PlayerInput> top_up(const Machine& m, bool use_keys);

// The YES/NO of a repeat chance is running, the stop button takes a press
// and the player has not pressed it yet.
bool repeat_chance_open(const Machine& m);

// The nudge phase is on ("NUDGE NOW") with nudges left to use.
bool nudging(const Machine& m);

// A skill or random nudge selection waits for the start button.
bool selecting_nudges(const Machine& m);

// A press of start would do something: end a selection, or start a game
// with the credits to pay for it. A press with too few credits would only
// darken the button until more credits come, so no player makes it.
bool start_would_play(const Machine& m);

}  // namespace zorvane::sim
