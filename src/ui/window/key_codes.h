#pragma once

#include <QKeyEvent>
#include <QString>
#include <optional>

namespace zorvane::ui {

// The key code the machine's key table knows for a key Qt reports by its
// character: main digits 48 to 57, keypad digits 96 to 105, letters 65 to 90
// whatever the shift state, space 32, and the two keys of a British keyboard
// that the table names by code: 192 for the apostrophe/@ key and 223 for the
// key left of 1 (` and ¬). Nothing for a key the table has no use for.
std::optional<int> key_code(int qt_key, Qt::KeyboardModifiers modifiers);

// What QKeyEvent::nativeScanCode() means on a platform: an XKB keycode (the
// Linux key number plus 8) on X11 and Wayland, which names the key's place on
// the keyboard whatever the layout and the shift state; something else, or
// nothing, elsewhere.
enum class ScanCodes { xkb, unknown };
ScanCodes scan_codes_of_platform(const QString& platform_name);

// The key code for a key event. Where the scan code names a place on the
// keyboard, the number row counts by its place: its keys are the digits 1 to
// 9 and 0 whatever Shift and the layout make them type (a French keyboard
// types & é " without Shift, a US one @ for Shift+2). Every other key, and
// every key on a platform without such scan codes, counts by its character.
std::optional<int> key_code(const QKeyEvent& event, ScanCodes scan_codes);

}  // namespace zorvane::ui
