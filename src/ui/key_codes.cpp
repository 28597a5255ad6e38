#include "ui/key_codes.h"

#include "machine/keyboard.h"

namespace zorvane::ui {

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

}  // namespace zorvane::ui
