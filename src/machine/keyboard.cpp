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

// Codes as the keyboard reports them: the characters '1' to '3', 'C' and
// '0', and the keys named in the header.
constexpr std::array<KeyRow, 5> kKeyTable{{
    {{kKeypadZero + 1, '1', -1}, Control::hold1, &press_hold1},
    {{kKeypadZero + 2, '2', -1}, Control::hold2, &press_hold2},
    {{kKeypadZero + 3, '3', -1}, Control::hold3, &press_hold3},
    {{'C', kApostropheKey, kKeyLeftOfOne}, Control::cancelbutton, &cancel_holds},
    {{'0', kKeypadZero, -1}, Control::transfer, &transfer_to_credits},
}};

}  // namespace

void Form_KeyDown(Machine& m, int key_code) {
  if (key_code == kSpaceKey) {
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
