#pragma once

#include "core/controls.h"

namespace zorvane {

struct Machine;

// Codes of the key table, as the keyboard reports them. The main keys 1, 2
// and 3 stand for the hold buttons and 0 for transfer; the keypad's digits
// run from kKeypadZero to kKeypadZero + 9, and a British keyboard reports
// the apostrophe key and the key left of 1 as the last two.
inline constexpr int kSpaceKey = ' ';
inline constexpr int kTransferKey = '0';
constexpr int hold_key(int reel) {
  return '0' + reel;
}
inline constexpr int kKeypadZero = 96;
inline constexpr int kApostropheKey = 192;
inline constexpr int kKeyLeftOfOne = 223;

// A key pressed while the machine window is active. A key stands for a
// button (space for start and stop together) and acts only while that
// button takes clicks, running the very procedure of the button; the first
// matching row of the key table wins.
void Form_KeyDown(Machine& m, int key_code);

// Whether Form_KeyDown would act on the key now: a key of the table whose
// button takes clicks.
bool key_acts(const Machine& m, int key_code);

// Whether the key is one of the key table's at all.
bool is_machine_key(int key_code);

}  // namespace zorvane
