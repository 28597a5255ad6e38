/*
 * Handles menu commands. menu_command_by_name turns a name into a command, menu_command runs it,
 * and show_option_checks keeps the sound and reel-speed ticks in step with state after each option
 * change.
 */
#include "machine/menu_commands.h"

#include <algorithm>

#include "core/machine.h"
#include "machine/save_and_exit.h"
#include "money/new_game.h"
#include "money/statistics.h"
#include "money/transfer.h"
#include "windows/about_box.h"
#include "windows/high_scores.h"

namespace zorvane {

// Returns the command of the first row whose name matches; an unknown name gives no command.
std::optional<MenuCommand> menu_command_by_name(std::string_view name) {
  const auto* it = std::find_if(kMenuCommandNames.begin(), kMenuCommandNames.end(),
                                [name](const MenuCommandName& row) { return row.name == name; });
  if (it == kMenuCommandNames.end()) return std::nullopt;
  return it->command;
}

void show_option_checks(Machine& m) {
  // Sound counts as on only for the exact string on; any other value ticks off.
  const bool on = m.state.sound_setting == QLatin1String("on");
  set_check(m, MenuCheck::soundon, on);
  set_check(m, MenuCheck::soundoff, !on);
  // A reel_speed outside 1 to 3 leaves all three speed items unticked.
  set_check(m, MenuCheck::fre, m.state.reel_speed == 1);
  set_check(m, MenuCheck::sre, m.state.reel_speed == 2);
  set_check(m, MenuCheck::rre, m.state.reel_speed == 3);
}

void menu_command(Machine& m, MenuCommand command) {
  switch (command) {
    case MenuCommand::newgame:
      new_game(m);
      break;
    case MenuCommand::inscoinmenu:
      transfer_to_credits(m);
      break;
    case MenuCommand::exgam:
      save_and_exit(m);
      break;
    case MenuCommand::statscreen:
      statscreen_Click(m);
      break;
    case MenuCommand::hscoremenu:
      open_high_scores(m);
      break;
    case MenuCommand::condial:
      m.out.open_help();
      break;
    case MenuCommand::aboutdial:
      aboutdial_Click(m);
      break;
    case MenuCommand::soundon:
      m.state.sound_setting = QStringLiteral("on");
      show_option_checks(m);
      break;
    case MenuCommand::soundoff:
      m.state.sound_setting = QStringLiteral("off");
      show_option_checks(m);
      break;
    case MenuCommand::fre:
    case MenuCommand::sre:
    case MenuCommand::rre:
      // fre, sre and rre must stay consecutive and in that order in MenuCommand. sre sits one past
      // fre, so it sets 1 + 1 = 2.
      m.state.reel_speed =
          static_cast<int16_t>(static_cast<int>(command) - static_cast<int>(MenuCommand::fre) + 1);
      show_option_checks(m);
      break;
  }
}

}  // namespace zorvane
