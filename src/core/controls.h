/*
 * Names each control the machine drives on its window in a fixed enum order, and keeps one table
 * row per control with its text name and whether it takes clicks. A static_assert checks that the
 * rows follow the enum, so lookups index the table by the enumerator's value instead of searching.
 * Helpers turn a number within the reel, hold, cash or grid family into a control. A second enum
 * and table name the option menus' check marks the same way.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/enum_table.h"

namespace zorvane {

// The picture controls of the machine window that the machine drives. The 26
// display cells are kept apart (see Panel): they change only through the
// display.
enum class Control : uint8_t {
  reel1,
  reel2,
  reel3,
  hold1,
  hold2,
  hold3,
  start,
  stopper,
  cancelbutton,
  transfer,
  nudgepanel,
  nudgenow,
  cash1,
  cash2,
  cash3,
  cash4,
  cash5,
  cash6,
  cash7,
  cash8,
  cash9,
  cash10,
  cash11,
  grid1,
  grid2,
  grid3,
  grid4,
  grid5,
  grid6,
  grid7,
  grid8,
  grid9,
};

// Counts on grid9 staying the last enumerator: 32 controls, indices 0 to 31.
inline constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::grid9) + 1;
inline constexpr std::size_t kDisplayCells = 26;

struct ControlSpec {
  Control control;
  std::string_view name;
  // Takes clicks while enabled; the others only show pictures.
  bool clickable;
};

inline constexpr std::array<ControlSpec, kControlCount> kControlTable{{
    {Control::reel1, "reel1", false},
    {Control::reel2, "reel2", false},
    {Control::reel3, "reel3", false},
    {Control::hold1, "hold1", true},
    {Control::hold2, "hold2", true},
    {Control::hold3, "hold3", true},
    {Control::start, "start", true},
    {Control::stopper, "stopper", true},
    {Control::cancelbutton, "cancelbutton", true},
    {Control::transfer, "transfer", true},
    {Control::nudgepanel, "nudgepanel", false},
    {Control::nudgenow, "nudgenow", false},
    {Control::cash1, "cash1", false},
    {Control::cash2, "cash2", false},
    {Control::cash3, "cash3", false},
    {Control::cash4, "cash4", false},
    {Control::cash5, "cash5", false},
    {Control::cash6, "cash6", false},
    {Control::cash7, "cash7", false},
    {Control::cash8, "cash8", false},
    {Control::cash9, "cash9", false},
    {Control::cash10, "cash10", false},
    {Control::cash11, "cash11", false},
    {Control::grid1, "grid1", false},
    {Control::grid2, "grid2", false},
    {Control::grid3, "grid3", false},
    {Control::grid4, "grid4", false},
    {Control::grid5, "grid5", false},
    {Control::grid6, "grid6", false},
    {Control::grid7, "grid7", false},
    {Control::grid8, "grid8", false},
    {Control::grid9, "grid9", false},
}};
static_assert(rows_follow_enum(kControlTable, &ControlSpec::control, kControlCount));

constexpr std::size_t index_of(Control c) {
  return static_cast<std::size_t>(c);
}
constexpr std::string_view control_name(Control c) {
  return kControlTable[index_of(c)].name;
}
// In the table, only hold1 to hold3, start, stopper, cancelbutton and transfer are clickable.
constexpr bool is_clickable(Control c) {
  return kControlTable[index_of(c)].clickable;
}
std::optional<Control> control_by_name(std::string_view name);

// Controls numbered from 1 in their family, as the procedures address them.
constexpr Control reel_control(int n) {
  // n runs from 1 within the family: hold_control(2) is hold1's index 3 plus 2 minus 1, which is
  // 4, hold2.
  return static_cast<Control>(index_of(Control::reel1) + n - 1);
}
constexpr Control hold_control(int n) {
  return static_cast<Control>(index_of(Control::hold1) + n - 1);
}
constexpr Control cash_control(int n) {
  return static_cast<Control>(index_of(Control::cash1) + n - 1);
}
constexpr Control grid_control(int n) {
  return static_cast<Control>(index_of(Control::grid1) + n - 1);
}

// The check marks of the option menus.
enum class MenuCheck : uint8_t { soundon, soundoff, fre, sre, rre };
// Counts on rre staying the last check, which gives 5.
inline constexpr std::size_t kMenuCheckCount = static_cast<std::size_t>(MenuCheck::rre) + 1;

struct MenuCheckName {
  MenuCheck check;
  std::string_view name;
};
inline constexpr std::array<MenuCheckName, kMenuCheckCount> kMenuCheckNames{{
    {MenuCheck::soundon, "soundon"},
    {MenuCheck::soundoff, "soundoff"},
    {MenuCheck::fre, "fre"},
    {MenuCheck::sre, "sre"},
    {MenuCheck::rre, "rre"},
}};
static_assert(rows_follow_enum(kMenuCheckNames, &MenuCheckName::check, kMenuCheckCount));

// Indexes by the enumerator's value, which the static_assert above keeps equal to the row's place.
constexpr std::string_view menu_check_name(MenuCheck m) {
  return kMenuCheckNames[static_cast<std::size_t>(m)].name;
}

}  // namespace zorvane
