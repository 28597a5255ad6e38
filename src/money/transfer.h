#pragma once

namespace zorvane {

struct Machine;

// One pound from the bank into four credits, or a warning when the bank is
// empty.
void transfer_to_credits(Machine& m);
// Moves 25p a tick for four ticks and stops on the fifth.
void banktocredits_Timer(Machine& m);

}  // namespace zorvane
