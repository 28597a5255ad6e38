#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/enum_table.h"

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

inline constexpr std::size_t kMenuCommandCount =
    static_cast<std::size_t>(MenuCommand::aboutdial) + 1;

struct MenuCommandName {
  MenuCommand command;
  std::string_view name;
};
inline constexpr std::array<MenuCommandName, kMenuCommandCount> kMenuCommandNames{{
    {MenuCommand::newgame, "newgame"},
    {MenuCommand::statscreen, "statscreen"},
    {MenuCommand::hscoremenu, "hscoremenu"},
    {MenuCommand::inscoinmenu, "inscoinmenu"},
    {MenuCommand::exgam, "exgam"},
    {MenuCommand::soundon, "soundon"},
    {MenuCommand::soundoff, "soundoff"},
    {MenuCommand::fre, "fre"},
    {MenuCommand::sre, "sre"},
    {MenuCommand::rre, "rre"},
    {MenuCommand::condial, "condial"},
    {MenuCommand::aboutdial, "aboutdial"},
}};
static_assert(rows_follow_enum(kMenuCommandNames, &MenuCommandName::command, kMenuCommandCount));

constexpr std::string_view menu_command_name(MenuCommand c) {
  return kMenuCommandNames[static_cast<std::size_t>(c)].name;
}
std::optional<MenuCommand> menu_command_by_name(std::string_view name);

// Every command can be chosen at any moment, also while the reels spin.
void menu_command(Machine& m, MenuCommand command);

// The option check marks mirror the sound setting and the reel speed: one
// of each group, or none for a reel speed the menu does not know.
void show_option_checks(Machine& m);

}  // namespace zorvane
