#pragma once

namespace zorvane {

struct Machine;

// A key pressed while the machine window is active. A key stands for a
// button and acts only while that button takes clicks, running the very
// procedure of the button; the first matching row of the key table wins.
void Form_KeyDown(Machine& m, int key_code);

}  // namespace zorvane
