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

struct KeyButton {
  Control button;
  void (*action)(Machine&);
};

struct KeyRow {
  // Unused places hold -1, which no key reports.
  std::array<int, 3> codes;
  // The buttons the key presses in turn, each while it takes clicks; an
  // unused second place holds no action.
  std::array<KeyButton, 2> buttons;
};

// Space presses start and then stop: one press may do both, as the stop
// test sees what the start left.
constexpr std::array<KeyRow, 6> kKeyTable{{
    {{kSpaceKey, -1, -1}, {{{Control::start, &press_start}, {Control::stopper, &press_stop}}}},
    {{hold_key(1), kKeypadZero + 1, -1}, {{{Control::hold1, &press_hold1}, {}}}},
    {{hold_key(2), kKeypadZero + 2, -1}, {{{Control::hold2, &press_hold2}, {}}}},
    {{hold_key(3), kKeypadZero + 3, -1}, {{{Control::hold3, &press_hold3}, {}}}},
    {{'C', kApostropheKey, kKeyLeftOfOne}, {{{Control::cancelbutton, &cancel_holds}, {}}}},
    {{kTransferKey, kKeypadZero, -1}, {{{Control::transfer, &transfer_to_credits}, {}}}},
}};

const KeyRow* row_of(int key_code) {
  const auto* row = std::find_if(kKeyTable.begin(), kKeyTable.end(), [&](const KeyRow& r) {
    return std::find(r.codes.begin(), r.codes.end(), key_code) != r.codes.end();
  });
  return row == kKeyTable.end() ? nullptr : row;
}

}  // namespace

void Form_KeyDown(Machine& m, int key_code) {
  const KeyRow* row = row_of(key_code);
  if (row == nullptr) return;
  for (const KeyButton& b : row->buttons) {
    if (b.action != nullptr && is_enabled(m, b.button)) b.action(m);
  }
}

bool key_acts(const Machine& m, int key_code) {
  const KeyRow* row = row_of(key_code);
  if (row == nullptr) return false;
  return std::any_of(row->buttons.begin(), row->buttons.end(), [&](const KeyButton& b) {
    return b.action != nullptr && is_enabled(m, b.button);
  });
}

bool is_machine_key(int key_code) {
  return row_of(key_code) != nullptr;
}

}  // namespace zorvane
