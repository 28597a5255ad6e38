#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvane {

struct Machine;

// The commands of the machine window's menu bar, by control name.
enum class MenuCommand : uint8_t {
  newgame,
  statscreen,
  hscoremenu,
  inscoinmenu,
  exgam,
  soundon,
  soundoff,
  fre,
  sre,
  rre,
  condial,
  aboutdial,
};

inline constexpr std::array<std::string_view, 12> kMenuCommandNames{
    "newgame",  "statscreen", "hscoremenu", "inscoinmenu", "exgam",   "soundon",
    "soundoff", "fre",        "sre",        "rre",         "condial", "aboutdial"};
constexpr std::string_view menu_command_name(MenuCommand c) {
  return kMenuCommandNames[static_cast<std::size_t>(c)];
}
std::optional<MenuCommand> menu_command_by_name(std::string_view name);

// Every command can be chosen at any moment, also while the reels spin.
void menu_command(Machine& m, MenuCommand command);

// The option check marks mirror the sound setting and the reel speed: one
// of each group, or none for a reel speed the menu does not know.
void show_option_checks(Machine& m);

}  // namespace zorvane
