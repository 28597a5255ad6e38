#pragma once

namespace zorvane {

struct Machine;
struct SavedValues;

// Every driver starts its machine here. The machine window loads on what the
// saved files hold, and the boot show begins; the splash (or the driver in
// its place) has already set what it sets.
void boot_machine(Machine& m, const SavedValues& saved);
// A driver without the splash window and its wall clock: the machine starts
// as the window loads after the splash, on the files of the machine's
// storage.
void boot_machine(Machine& m);

}  // namespace zorvane
