#include "machine/keyboard.h"

#include <algorithm>
#include <array>

#include "core/machine.h"
#include "features/hold_press.h"
#include "money/repeat_chance.h"
#include "money/transfer.h"
#include "reels/game_start.h"

namespace zorvane {

namespace {

struct KeyRow {
  // Unused places hold -1, which no key reports.
  std::array<int, 3> codes;
  Control button;
  void (*action)(Machine&);
};

// Codes as the keyboard reports them: 97 to 99 are the keypad's 1 to 3,
// 96 its 0; 192 and 223 are the apostrophe key and the key left of 1 on a
// British keyboard.
constexpr std::array<KeyRow, 5> kKeyTable{{
    {{97, 49, -1}, Control::hold1, &press_hold1},
    {{98, 50, -1}, Control::hold2, &press_hold2},
    {{99, 51, -1}, Control::hold3, &press_hold3},
    {{67, 192, 223}, Control::cancelbutton, &cancel_holds},
    {{48, 96, -1}, Control::transfer, &transfer_to_credits},
}};

constexpr int kSpace = 32;

}  // namespace

void Form_KeyDown(Machine& m, int key_code) {
  if (key_code == kSpace) {
    // One press may do both: the stop test sees what the start left.
    if (is_enabled(m, Control::start)) press_start(m);
    if (is_enabled(m, Control::stopper)) press_stop(m);
    return;
  }
  for (const KeyRow& row : kKeyTable) {
    if (std::find(row.codes.begin(), row.codes.end(), key_code) == row.codes.end()) continue;
    if (is_enabled(m, row.button)) row.action(m);
    return;
  }
}

std::optional<Control> button_of_key(int key_code) {
  for (const KeyRow& row : kKeyTable) {
    if (std::find(row.codes.begin(), row.codes.end(), key_code) != row.codes.end()) {
      return row.button;
    }
  }
  return std::nullopt;
}

}  // namespace zorvane
