#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "storage/saved_fields.h"

namespace zorvane {

struct Machine;
struct MachineState;

// What game.dat keeps from one run to the next.
struct GameData {
  float money_in = 0;
  float money_out = 0;
  float last_win = 0;
  float hopper = 0;
  float cashbox = 0;
  float streak_pot = 0;
  float drift = 0;
  float house_share = 0;
  int16_t reel_pos1 = 0;
  int16_t reel_pos2 = 0;
  int16_t reel_pos3 = 0;
  int16_t reel_speed = 0;
  QString sound_setting;
  QString saved_text;
  int16_t saved_word = 0;

  bool operator==(const GameData&) const = default;
};

// A machine that has never been saved: the books at the values a statistics
// reset gives them, the reels on a losing line without streak symbols, sound
// on and fast reels.
GameData fresh_game_data();

// The sixteen lines, each ended by CR LF; line 9 is always empty.
QByteArray serialise_game_file(const GameData& data);
// Line 9 is read and thrown away, lines after the sixteenth are ignored.
// Values the machine copes with on its own (a reel position off the strip,
// an unknown reel speed) are not damage.
Parsed<GameData> parse_game_file(const QByteArray& bytes);

GameData game_data_of(const MachineState& state);
void put_game_data(MachineState& state, const GameData& data);

// Replaces game.dat with the machine's current values. A failure is told to
// the player and returned.
bool write_game_file(Machine& m);

}  // namespace zorvane
