#include <gtest/gtest.h>

#include <optional>

#include "ui/key_codes.h"

namespace zorvane::ui {
namespace {

struct KeyCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  std::optional<int> code;
};

TEST(KeyCodes, QtKeysBecomeTheCodesOfTheKeyTable) {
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
  const QKeyEvent keypad(QEvent::KeyPress, Qt::Key_2, Qt::KeypadModifier, QStringLiteral("2"));
  EXPECT_EQ(key_code(keypad), 98);
  const QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                           true);
  EXPECT_EQ(key_code(repeated), 32) << "a held key counts every time it repeats";
}

}  // namespace
}  // namespace zorvane::ui
