#pragma once

namespace zorvane {

// The books of a machine that starts afresh or has its statistics reset:
// £100 in and £80 out, which reads as the 80 % the machine aims for, and a
// hopper filled to the mark above which stakes go to the cashbox instead.
inline constexpr float kHopperFull = 125;

struct FreshBooks {
  float money_in;
  float money_out;
  float hopper;
};
inline constexpr FreshBooks kFreshBooks{100, 80, kHopperFull};

}  // namespace zorvane
