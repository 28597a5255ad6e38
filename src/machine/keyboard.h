#pragma once

#include <optional>

#include "core/controls.h"

namespace zorvane {

struct Machine;

// Codes of the key table that are not the character they type, as the
// keyboard reports them: the keypad's digits run from kKeypadZero to
// kKeypadZero + 9, and a British keyboard reports the apostrophe key and the
// key left of 1 as these two.
inline constexpr int kSpaceKey = 32;
inline constexpr int kKeypadZero = 96;
inline constexpr int kApostropheKey = 192;
inline constexpr int kKeyLeftOfOne = 223;

// A key pressed while the machine window is active. A key stands for a
// button and acts only while that button takes clicks, running the very
// procedure of the button; the first matching row of the key table wins.
void Form_KeyDown(Machine& m, int key_code);

// The button a key of the key table stands for; nothing for space, which
// stands for start and stop together, and for keys the table lacks.
std::optional<Control> button_of_key(int key_code);

}  // namespace zorvane
