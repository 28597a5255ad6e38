/*
 * Tests key_code, which maps a Qt key with modifiers, or a whole QKeyEvent read in a ScanCodes
 * mode, to the code of the key table, or to nullopt for keys outside it. In these cases, main-row
 * digits give 48 to 57, keypad digits 96 to 105, letters 65 to 90 whatever the shift, and space
 * 32. The apostrophe key gives 192 and the backquote key 223. In xkb mode, chosen for X11 and
 * Wayland platform names, the number row is read by its physical keycode. Otherwise only the key
 * or character counts.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ui/window/key_codes.h"

namespace zorvane::ui {
namespace {

// One input with its expected table code; nullopt means the key has no code.
struct KeyCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  std::optional<int> code;
};

TEST(KeyCodes, QtKeysBecomeTheCodesOfTheKeyTable) {
  // Keypad digits sit 48 above main-row digits: main 1 is 49 and keypad 1 is 97. Shifted or AltGr
  // symbols on the apostrophe and backquote keys share those keys' codes.
  const KeyCase cases[] = {
      {"main 0", Qt::Key_0, Qt::NoModifier, 48},
      {"main 1", Qt::Key_1, Qt::NoModifier, 49},
      {"main 9", Qt::Key_9, Qt::NoModifier, 57},
      {"keypad 0", Qt::Key_0, Qt::KeypadModifier, 96},
      {"keypad 1", Qt::Key_1, Qt::KeypadModifier, 97},
      {"keypad 3", Qt::Key_3, Qt::KeypadModifier, 99},
      {"keypad 9", Qt::Key_9, Qt::KeypadModifier, 105},
      {"c", Qt::Key_C, Qt::NoModifier, 67},
      {"C with shift", Qt::Key_C, Qt::ShiftModifier, 67},
      {"a", Qt::Key_A, Qt::NoModifier, 65},
      {"z", Qt::Key_Z, Qt::NoModifier, 90},
      {"space", Qt::Key_Space, Qt::NoModifier, 32},
      {"apostrophe", Qt::Key_Apostrophe, Qt::NoModifier, 192},
      {"@, the apostrophe key with shift", Qt::Key_At, Qt::ShiftModifier, 192},
      {"backquote", Qt::Key_QuoteLeft, Qt::NoModifier, 223},
      {"¬, the backquote key with shift", Qt::Key_notsign, Qt::ShiftModifier, 223},
      {"¦, the backquote key with AltGr", Qt::Key_brokenbar, Qt::GroupSwitchModifier, 223},
      {"Enter", Qt::Key_Return, Qt::NoModifier, std::nullopt},
      {"Escape", Qt::Key_Escape, Qt::NoModifier, std::nullopt},
      {"F1", Qt::Key_F1, Qt::NoModifier, std::nullopt},
      {"!", Qt::Key_Exclam, Qt::ShiftModifier, std::nullopt},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(key_code(c.key, c.modifiers), c.code) << c.name;
  }
}

TEST(KeyCodes, AnEventIsReadByItsKeyAndModifiers) {
  // Events made this way carry no native scan code, so both modes below must read them alike.
  const QKeyEvent keypad(QEvent::KeyPress, Qt::Key_2, Qt::KeypadModifier, QStringLiteral("2"));
  const QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                           true);
  for (const ScanCodes scan_codes : {ScanCodes::unknown, ScanCodes::xkb}) {
    EXPECT_EQ(key_code(keypad, scan_codes), 98);
    // Auto-repeated presses are not filtered out.
    EXPECT_EQ(key_code(repeated, scan_codes), 32) << "a held key counts every time it repeats";
  }
}

TEST(KeyCodes, OnlyXAndWaylandNumberKeysByTheirPlace) {
  // xcb, wayland and wayland-egl read places; offscreen and windows do not.
  EXPECT_EQ(scan_codes_of_platform(QStringLiteral("xcb")), ScanCodes::xkb);
  EXPECT_EQ(scan_codes_of_platform(QStringLiteral("wayland")), ScanCodes::xkb);
  EXPECT_EQ(scan_codes_of_platform(QStringLiteral("wayland-egl")), ScanCodes::xkb);
  EXPECT_EQ(scan_codes_of_platform(QStringLiteral("offscreen")), ScanCodes::unknown);
  EXPECT_EQ(scan_codes_of_platform(QStringLiteral("windows")), ScanCodes::unknown);
}

// A key as X11 or Wayland hand it over: the character it types under the
// layout and modifiers, with the XKB keycode of its place (the Linux key
// number plus 8).
struct PlacedKey {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  const char* text;
  quint32 xkb_keycode;
  std::optional<int> code;
};

// The XKB keycode goes in as the event's native scan code; native virtual key and native modifiers
// are 0.
QKeyEvent event_of(const PlacedKey& k) {
  return QKeyEvent(QEvent::KeyPress, k.key, k.modifiers, k.xkb_keycode, 0, 0,
                   QString::fromUtf8(k.text));
}

TEST(KeyCodes, TheNumberRowCountsByItsPlaceWhateverShiftAndTheLayout) {
  const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  // Keycodes 10 to 19 are the row from 1 to 0, so US Shift+2 (Key_At at 11) gives '2' and not the
  // 192 that @ gets elsewhere. In these cases other keys go by character: French A at 24 gives
  // 'A', US Shift+apostrophe at 48 gives none, and keypad End gives none.
  const PlacedKey keys[] = {
      {"US 1", Qt::Key_1, none, "1", 10, '1'},
      {"US Shift+1", Qt::Key_Exclam, shift, "!", 10, '1'},
      {"US Shift+2, which is not the @ of Cancel", Qt::Key_At, shift, "@", 11, '2'},
      {"US Shift+3", Qt::Key_NumberSign, shift, "#", 12, '3'},
      {"US Shift+9", Qt::Key_ParenLeft, shift, "(", 18, '9'},
      {"US Shift+0", Qt::Key_ParenRight, shift, ")", 19, '0'},
      {"UK Shift+2", Qt::Key_QuoteDbl, shift, "\"", 11, '2'},
      {"UK Shift+3", Qt::Key_sterling, shift, "\u00a3", 12, '3'},
      {"UK AltGr+4, a euro sign", 0x20ac, Qt::GroupSwitchModifier, "\u20ac", 13, '4'},
      {"French 1 without Shift", Qt::Key_Ampersand, none, "&", 10, '1'},
      {"French 2 without Shift", Qt::Key_Eacute, none, "\u00e9", 11, '2'},
      {"French 4 without Shift, an apostrophe", Qt::Key_Apostrophe, none, "'", 13, '4'},
      {"French 0 without Shift", Qt::Key_Agrave, none, "\u00e0", 19, '0'},
      {"French Shift+3", Qt::Key_3, shift, "3", 12, '3'},
      {"c", Qt::Key_C, none, "c", 54, 'C'},
      {"C with Shift", Qt::Key_C, shift, "C", 54, 'C'},
      {"French A, where a US keyboard has Q", Qt::Key_A, none, "a", 24, 'A'},
      {"UK apostrophe", Qt::Key_Apostrophe, none, "'", 48, 192},
      {"UK @, the apostrophe key with Shift", Qt::Key_At, shift, "@", 48, 192},
      {"UK backquote", Qt::Key_QuoteLeft, none, "`", 49, 223},
      {"UK \u00ac, the backquote key with Shift", Qt::Key_notsign, shift, "\u00ac", 49, 223},
      {"US Shift+apostrophe", Qt::Key_QuoteDbl, shift, "\"", 48, std::nullopt},
      {"keypad 1", Qt::Key_1, Qt::KeypadModifier, "1", 87, 97},
      {"keypad 1 under Num Lock off", Qt::Key_End, Qt::KeypadModifier, "", 87, std::nullopt},
      {"minus, right of the row", Qt::Key_Minus, none, "-", 20, std::nullopt},
      {"Tab, below the row", Qt::Key_Tab, none, "\t", 23, std::nullopt},
  };
  for (const PlacedKey& k : keys) {
    EXPECT_EQ(key_code(event_of(k), ScanCodes::xkb), k.code) << k.name;
  }
}

// Elsewhere the scan code means something else, so only the character counts.
TEST(KeyCodes, WithoutPlacesTheCharacterCounts) {
  // Keycode 10 is ignored here: Key_9 still gives '9', and ! gives nothing.
  const PlacedKey keys[] = {
      {"1", Qt::Key_1, Qt::NoModifier, "1", 2, '1'},
      {"! is no key of the table", Qt::Key_Exclam, Qt::ShiftModifier, "!", 10, std::nullopt},
      {"Windows' scan code of 9 is X's key of 1", Qt::Key_9, Qt::NoModifier, "9", 10, '9'},
  };
  for (const PlacedKey& k : keys) {
    EXPECT_EQ(key_code(event_of(k), ScanCodes::unknown), k.code) << k.name;
  }
}

}  // namespace
}  // namespace zorvane::ui
