#pragma once

#include <QKeyEvent>
#include <optional>

namespace zorvane::ui {

// The key code the machine's key table knows for a key Qt reports: main
// digits 48 to 57, keypad digits 96 to 105, letters 65 to 90 whatever the
// shift state, space 32, and the two keys of a British keyboard that the
// table names by code: 192 for the apostrophe/@ key and 223 for the key left
// of 1 (` and ¬). Nothing for a key the table has no use for.
std::optional<int> key_code(int qt_key, Qt::KeyboardModifiers modifiers);
inline std::optional<int> key_code(const QKeyEvent& event) {
  return key_code(event.key(), event.modifiers());
}

}  // namespace zorvane::ui
