#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <variant>

#include "core/machine_state.h"

namespace zorvane {

// Where a variable outlives the run: most live only while the machine plays;
// some are read back from game.dat or hscore.dat, which may hold anything.
enum class Kept : uint8_t { in_play, game_file, score_file };

// Every state variable by name, once: the script driver sets and dumps them,
// the snapshot writes them, and the checks of the soak are drawn from here,
// so a variable added to the machine is written, dumped and checked without
// a second list to remember.
struct StateField {
  using Member =
      std::variant<int16_t MachineState::*, float MachineState::*, QString MachineState::*,
                   std::array<float, 10> MachineState::*, std::array<QString, 10> MachineState::*>;
  std::string_view name;
  Member member;
  Kept kept = Kept::in_play;
};

// In the order MachineState declares them, which is the order a snapshot and
// a state dump list them.
inline constexpr auto kStateFields = [] {
  using S = MachineState;
  return std::to_array<StateField>({
      {"init_step", &S::init_step},
      {"anim_step", &S::anim_step},
      {"sound_setting", &S::sound_setting, Kept::game_file},
      {"reel_speed", &S::reel_speed, Kept::game_file},
      {"saved_text", &S::saved_text, Kept::game_file},
      {"saved_word", &S::saved_word, Kept::game_file},
      {"reel_pos1", &S::reel_pos1, Kept::game_file},
      {"reel_pos2", &S::reel_pos2, Kept::game_file},
      {"reel_pos3", &S::reel_pos3, Kept::game_file},
      {"line_symbol1", &S::line_symbol1},
      {"line_symbol2", &S::line_symbol2},
      {"line_symbol3", &S::line_symbol3},
      {"spin_in_step", &S::spin_in_step},
      {"like_it_due", &S::like_it_due},
      {"win_kind", &S::win_kind},
      {"pence_count", &S::pence_count},
      {"bonus_amount", &S::bonus_amount},
      {"transfer_step", &S::transfer_step},
      {"payout_step", &S::payout_step},
      {"repeat_chance_step", &S::repeat_chance_step},
      {"repeat_choice", &S::repeat_choice},
      {"repeat_taken", &S::repeat_taken},
      {"stop_pressed", &S::stop_pressed},
      {"repeat_ticks", &S::repeat_ticks},
      {"held1", &S::held1},
      {"held2", &S::held2},
      {"held3", &S::held3},
      {"hold_enabled", &S::hold_enabled},
      {"dont_hold", &S::dont_hold},
      {"bad_hold", &S::bad_hold},
      {"pair_holds", &S::pair_holds},
      {"nudges", &S::nudges},
      {"nudge_pick", &S::nudge_pick},
      {"nudge_mode", &S::nudge_mode},
      {"addnudge_step", &S::addnudge_step},
      {"nudge_step", &S::nudge_step},
      {"nudge_flash_step", &S::nudge_flash_step},
      {"streak_lamp1", &S::streak_lamp1},
      {"streak_lamp2", &S::streak_lamp2},
      {"streak_lamp3", &S::streak_lamp3},
      {"streak_kind", &S::streak_kind},
      {"streak_pick", &S::streak_pick},
      {"winstreak_step", &S::winstreak_step},
      {"streak_step", &S::streak_step},
      {"display_text", &S::display_text},
      {"display_cell", &S::display_cell},
      {"message_step", &S::message_step},
      {"flash_step", &S::flash_step},
      {"version_number", &S::version_number},
      {"exit_pending", &S::exit_pending},
      {"credits", &S::credits},
      {"bank", &S::bank},
      {"win_amount", &S::win_amount},
      {"last_win", &S::last_win, Kept::game_file},
      {"streak_total", &S::streak_total},
      {"money_in", &S::money_in, Kept::game_file},
      {"money_out", &S::money_out, Kept::game_file},
      {"hopper", &S::hopper, Kept::game_file},
      {"cashbox", &S::cashbox, Kept::game_file},
      {"drift", &S::drift, Kept::game_file},
      {"streak_pot", &S::streak_pot, Kept::game_file},
      {"house_share", &S::house_share, Kept::game_file},
      {"actual_percent", &S::actual_percent},
      {"final_score", &S::final_score},
      {"hiscore_value", &S::hiscore_value, Kept::score_file},
      {"hiscore_name", &S::hiscore_name, Kept::score_file},
      {"splash_ticks", &S::splash_ticks},
  });
}();

// The row of the variable called `name`, or the table's size when there is
// none. An index rather than a pointer: with the sanitizers on, GCC cannot
// compare a pointer into the table with null in a constant expression.
constexpr std::size_t state_field_index(std::string_view name) {
  for (std::size_t i = 0; i < kStateFields.size(); ++i) {
    if (kStateFields[i].name == name) return i;
  }
  return kStateFields.size();
}

inline const StateField* state_field(std::string_view name) {
  const std::size_t i = state_field_index(name);
  return i < kStateFields.size() ? &kStateFields[i] : nullptr;
}

// One variable of a known type, for the checks that look only at those.
template <typename T>
struct TypedStateField {
  std::string_view name;
  T MachineState::*member = nullptr;
  Kept kept = Kept::in_play;
};

// The variables that hold a T, in table order.
template <typename T>
constexpr auto state_fields_holding() {
  constexpr std::size_t count = [] {
    std::size_t n = 0;
    for (const StateField& f : kStateFields) {
      if (std::holds_alternative<T MachineState::*>(f.member)) ++n;
    }
    return n;
  }();
  std::array<TypedStateField<T>, count> out{};
  std::size_t k = 0;
  for (const StateField& f : kStateFields) {
    // Not get_if: with the sanitizers on, GCC cannot fold the address it
    // takes against null in a constant expression.
    if (std::holds_alternative<T MachineState::*>(f.member)) {
      out[k++] = {f.name, std::get<T MachineState::*>(f.member), f.kept};
    }
  }
  return out;
}

// The member of the variable called `name`, which must hold a T: a name
// that is not in the table stops the build where it is asked for.
template <typename T>
consteval T MachineState::*state_member(std::string_view name) {
  const std::size_t i = state_field_index(name);
  if (i == kStateFields.size() ||
      !std::holds_alternative<T MachineState::*>(kStateFields[i].member)) {
    throw "no state variable of that name and type";
  }
  return std::get<T MachineState::*>(kStateFields[i].member);
}

}  // namespace zorvane
