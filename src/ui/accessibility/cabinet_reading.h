#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>

#include "core/controls.h"

namespace zorvane {
struct Machine;
}

namespace zorvane::ui {

// The parts of the cabinet a player who cannot see it reads one by one, in
// the order the eye meets them: top to bottom, left to right.
enum class CabinetPart : uint8_t {
  display,
  transfer,
  streak_lamps,
  win_line,
  nudges,
  cash_ladder,
  cancelbutton,
  hold1,
  hold2,
  hold3,
  stopper,
  start,
};

struct CabinetPartRow {
  CabinetPart part;
  // The button a press of the part clicks; none for what only shows.
  std::optional<Control> button;
  // What a reader calls a part that only shows; buttons are named by what
  // their lamp says (button_name).
  std::string_view label;
  // The key of the keyboard that presses the button.
  std::string_view key;
};

inline constexpr std::array<CabinetPartRow, 12> kCabinetParts{{
    {CabinetPart::display, std::nullopt, "Display", ""},
    {CabinetPart::transfer, Control::transfer, "", "0"},
    {CabinetPart::streak_lamps, std::nullopt, "Streak lamps", ""},
    {CabinetPart::win_line, std::nullopt, "Win line", ""},
    {CabinetPart::nudges, std::nullopt, "Nudges", ""},
    {CabinetPart::cash_ladder, std::nullopt, "Cash ladder", ""},
    {CabinetPart::cancelbutton, Control::cancelbutton, "", "C"},
    {CabinetPart::hold1, Control::hold1, "", "1"},
    {CabinetPart::hold2, Control::hold2, "", "2"},
    {CabinetPart::hold3, Control::hold3, "", "3"},
    {CabinetPart::stopper, Control::stopper, "", "Space"},
    {CabinetPart::start, Control::start, "", "Space"},
}};

// The display as the player means it: the credit line as "Bank £3.00, 11
// credits", any other text as its words.
QString display_reading(const Machine& m);

// The word on a button's lamp: "Start", "Streak", "Cancel", "Hold reel 2"
// or, while the hold buttons nudge, "Nudge reel 2"; the coin is "£1".
QString button_name(const Machine& m, Control button);
// What the button does, for a reader that asks.
QString button_description(Control button);
// Whether the button's lamp shows its lit picture at this moment.
bool lamp_lit(const Machine& m, Control button);

// The symbols on the win line, "cherry, bell, pound", a spinning reel as
// "spinning".
QString win_line_reading(const Machine& m);
// The prizes whose ladder lamps are lit.
QString cash_ladder_reading(const Machine& m);
// Which streak lamps are lit, in which colour, by reel and row.
QString streak_lamps_reading(const Machine& m);
// The nudges the player has left, and whether the Nudge Now lamp is lit.
QString nudges_reading(const Machine& m);

// What a part that only shows reads as.
QString part_reading(const Machine& m, CabinetPart part);

}  // namespace zorvane::ui
