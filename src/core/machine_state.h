#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace zorvane {

// Every variable the machine keeps between two events, under the names the
// rest of the program uses. Widths are deliberate: 16-bit counters and flags
// (-1 yes, 0 no) and single-precision money round exactly as the cabinet's do.
struct MachineState {
  // Machine core and reels.
  int16_t init_step = 0;
  int16_t anim_step = 0;
  QString sound_setting;
  int16_t reel_speed = 0;
  QString saved_text;
  int16_t saved_word = 0;
  int16_t reel_pos1 = 0;
  int16_t reel_pos2 = 0;
  int16_t reel_pos3 = 0;
  QString line_symbol1;
  QString line_symbol2;
  QString line_symbol3;
  int16_t spin_in_step = 0;
  QString like_it_due;

  // Wins and money.
  QString win_kind;
  float pence_count = 0;
  float bonus_amount = 0;
  int16_t transfer_step = 0;
  int16_t payout_step = 0;
  int16_t repeat_chance_step = 0;
  int16_t repeat_choice = 0;
  int16_t repeat_taken = 0;
  int16_t stop_pressed = 0;
  int16_t repeat_ticks = 0;

  // Features.
  int16_t held1 = 0;
  int16_t held2 = 0;
  int16_t held3 = 0;
  int16_t hold_enabled = 0;
  QString dont_hold = QStringLiteral("false");
  QString bad_hold;
  int16_t pair_holds = 0;
  int16_t nudges = 0;
  int16_t nudge_pick = 0;
  int16_t nudge_mode = 0;
  int16_t addnudge_step = 0;
  int16_t nudge_step = 0;
  int16_t nudge_flash_step = 0;
  QString streak_lamp1;
  QString streak_lamp2;
  QString streak_lamp3;
  QString streak_kind;
  int16_t streak_pick = 0;
  int16_t winstreak_step = 0;
  int16_t streak_step = 0;

  // Display and lamps.
  QString display_text;
  int16_t display_cell = 0;
  int16_t message_step = 0;
  int16_t flash_step = 0;

  // Program-wide: money, books and the high-score table.
  float version_number = 0;
  int16_t exit_pending = 0;
  float credits = 0;
  float bank = 0;
  float win_amount = 0;
  float last_win = 0;
  float streak_total = 0;
  float money_in = 0;
  float money_out = 0;
  float hopper = 0;
  float cashbox = 0;
  float drift = 0;
  float streak_pot = 0;
  float house_share = 0;
  float actual_percent = 0;
  float final_score = 0;
  // Entry 1 (the best) is element 0.
  std::array<float, 10> hiscore_value{};
  std::array<QString, 10> hiscore_name{};

  // Counter of the splash window, which lives beside the machine window.
  int16_t splash_ticks = 0;
};

}  // namespace zorvane
