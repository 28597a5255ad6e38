#pragma once

#include <cstdint>

namespace zorvane {

struct Machine;

inline constexpr float kVersionNumber = 1.13F;
// Ticks of Timer1 the splash stays up: 3.5 seconds.
inline constexpr int16_t kSplashTicks = 35;

// The splash window's load: the version the boot show announces.
void Software_Form_Load(Machine& m);
// The splash window's timer. On its last tick the machine window takes over.
void Timer1_Timer(Machine& m);

}  // namespace zorvane
