#include "ui/window/key_codes.h"

#include "machine/keyboard.h"

namespace zorvane::ui {

namespace {

// The XKB keycodes of the number row, from the key of 1 to the key of 0:
// the Linux key numbers 2 to 11 plus the 8 XKB adds.
constexpr quint32 kXkbKeyOfOne = 10;
constexpr quint32 kXkbKeyOfZero = 19;

std::optional<int> number_row_key(quint32 xkb_keycode) {
  if (xkb_keycode < kXkbKeyOfOne || xkb_keycode > kXkbKeyOfZero) return std::nullopt;
  if (xkb_keycode == kXkbKeyOfZero) return '0';
  return '1' + static_cast<int>(xkb_keycode - kXkbKeyOfOne);
}

}  // namespace

std::optional<int> key_code(int qt_key, Qt::KeyboardModifiers modifiers) {
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) {
    const int digit = qt_key - Qt::Key_0;
    return modifiers.testFlag(Qt::KeypadModifier) ? kKeypadZero + digit : qt_key;
  }
  // Qt reports a letter key as its capital with or without shift, just as
  // the key table expects.
  if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return qt_key;
  switch (qt_key) {
    case Qt::Key_Space:
      return kSpaceKey;
    case Qt::Key_Apostrophe:
    case Qt::Key_At:
      return kApostropheKey;
    case Qt::Key_QuoteLeft:
    case Qt::Key_notsign:
    case Qt::Key_brokenbar:
      return kKeyLeftOfOne;
    default:
      return std::nullopt;
  }
}

ScanCodes scan_codes_of_platform(const QString& platform_name) {
  if (platform_name == QLatin1String("xcb") || platform_name.startsWith(QLatin1String("wayland")))
    return ScanCodes::xkb;
  return ScanCodes::unknown;
}

std::optional<int> key_code(const QKeyEvent& event, ScanCodes scan_codes) {
  // The keypad's keys have places of their own and keep counting by their
  // character, as they type digits only under Num Lock.
  if (scan_codes == ScanCodes::xkb) {
    if (const std::optional<int> digit = number_row_key(event.nativeScanCode())) return digit;
  }
  return key_code(event.key(), event.modifiers());
}

}  // namespace zorvane::ui
