#pragma once

namespace zorvane {

struct Machine;

// No game sequence is under way: no boot show, spin, payout, feature or
// nudge phase. Each of those gives the start button back itself when it
// ends, so only an idle machine may have it enabled from outside.
bool machine_is_idle(const Machine& m);

}  // namespace zorvane
