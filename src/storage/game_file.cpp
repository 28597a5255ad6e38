#include "storage/game_file.h"

#include <array>
#include <variant>

#include "core/fresh_books.h"
#include "core/machine.h"
#include "storage/storage.h"

namespace zorvane {

namespace {

// Line 9 holds no field.
struct EmptyLine {};
using GameLine =
    std::variant<float GameData::*, int16_t GameData::*, QString GameData::*, EmptyLine>;

// Lines past this count are ignored when reading; fewer lines make the file short.
constexpr int kGameLines = 16;

// Entry i is line i + 1, so moving an entry changes both what is written and how a file is read.
constexpr std::array<GameLine, kGameLines> kGameLayout{{
    &GameData::money_in,
    &GameData::money_out,
    &GameData::last_win,
    &GameData::hopper,
    &GameData::cashbox,
    &GameData::streak_pot,
    &GameData::drift,
    &GameData::house_share,
    EmptyLine{},
    &GameData::reel_pos1,
    &GameData::reel_pos2,
    &GameData::reel_pos3,
    &GameData::reel_speed,
    &GameData::sound_setting,
    &GameData::saved_text,
    &GameData::saved_word,
}};

// std::visit picks the formatter by the field's type; the empty line gives empty bytes, which join
// as an empty line.
struct LineWriter {
  const GameData& data;
  QByteArray operator()(float GameData::*field) const { return number_field(data.*field); }
  QByteArray operator()(int16_t GameData::*field) const { return whole_number_field(data.*field); }
  QByteArray operator()(QString GameData::*field) const { return text_field(data.*field); }
  QByteArray operator()(EmptyLine) const { return {}; }
};

// A failed parse leaves the field as it was and records why in error.
struct LineReader {
  GameData& data;
  const QByteArray& line;
  FieldError& error;
  bool operator()(float GameData::*field) const {
    return read_into(data.*field, read_number_field(line, error));
  }
  bool operator()(int16_t GameData::*field) const {
    return read_into(data.*field, read_whole_number_field(line, error));
  }
  bool operator()(QString GameData::*field) const {
    return read_into(data.*field, read_text_field(line, error));
  }
  bool operator()(EmptyLine) const { return true; }

  template <typename T>
  static bool read_into(T& target, std::optional<T> value) {
    if (!value) return false;
    target = std::move(*value);
    return true;
  }
};

}  // namespace

// Fields not set here keep GameData's defaults: 0 for numbers, empty for text.
GameData fresh_game_data() {
  GameData data;
  data.money_in = kFreshBooks.money_in;
  data.money_out = kFreshBooks.money_out;
  data.hopper = kFreshBooks.hopper;
  data.reel_pos1 = 1;
  data.reel_pos2 = 5;
  data.reel_pos3 = 12;
  data.reel_speed = 1;
  data.sound_setting = QStringLiteral("on");
  return data;
}

QByteArray serialise_game_file(const GameData& data) {
  QByteArrayList lines;
  for (const GameLine& field : kGameLayout) lines << std::visit(LineWriter{data}, field);
  return join_file_lines(lines);
}

Parsed<GameData> parse_game_file(const QByteArray& bytes) {
  const Parsed<QByteArrayList> split = file_lines(bytes);
  if (!split.ok()) return {std::nullopt, split.damage};
  const QByteArrayList& lines = *split.value;
  // Fewer than sixteen lines is damage of its own kind, reported with the count found against the
  // count needed.
  if (lines.size() < kGameLines) return {std::nullopt, short_file_damage(lines.size(), kGameLines)};
  GameData data;
  for (int i = 0; i < kGameLines; ++i) {
    // A fresh FieldError for every line, so one line's reason never carries into the next.
    FieldError error{};
    if (!std::visit(LineReader{data, lines.at(i), error},
                    kGameLayout[static_cast<std::size_t>(i)])) {
      return {std::nullopt, line_damage(i + 1, error)};
    }
  }
  return {data, {}};
}

// Aggregate initialisation follows GameData's member order, not the file's; a field added to
// GameData must take the same position in this list.
GameData game_data_of(const MachineState& s) {
  return {s.money_in,   s.money_out,  s.last_win,      s.hopper,     s.cashbox,
          s.streak_pot, s.drift,      s.house_share,   s.reel_pos1,  s.reel_pos2,
          s.reel_pos3,  s.reel_speed, s.sound_setting, s.saved_text, s.saved_word};
}

void put_game_data(MachineState& s, const GameData& d) {
  s.money_in = d.money_in;
  s.money_out = d.money_out;
  s.last_win = d.last_win;
  s.hopper = d.hopper;
  s.cashbox = d.cashbox;
  s.streak_pot = d.streak_pot;
  s.drift = d.drift;
  s.house_share = d.house_share;
  s.reel_pos1 = d.reel_pos1;
  s.reel_pos2 = d.reel_pos2;
  s.reel_pos3 = d.reel_pos3;
  s.reel_speed = d.reel_speed;
  s.sound_setting = d.sound_setting;
  s.saved_text = d.saved_text;
  s.saved_word = d.saved_word;
}

bool write_game_file(Machine& m) {
  return store_file(m, SavedFile::game, serialise_game_file(game_data_of(m.state)));
}

}  // namespace zorvane
