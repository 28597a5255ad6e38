// Feeds arbitrary bytes to the game.dat reader. Whatever it accepts must
// survive a save: the file written from it reads back to the same values
// (numbers to their seven written digits), and saving those changes nothing.
// Each line is also read alone in every field form, so the number reader
// sees far more numbers than whole files that parse would give it.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "fuzz_check.h"
#include "storage/game_file.h"
#include "storage/saved_fields.h"

namespace {

using zorvane::fuzz::require;
using zorvane::fuzz::within_seven_digits;

// The writer turns a carriage return inside a text into a space; nothing else
// the reader lets through needs changing.
QString as_written(QString text) {
  return text.replace(QLatin1Char('\r'), QLatin1Char(' '));
}

void check_same_values(const zorvane::GameData& a, const zorvane::GameData& b) {
  for (const auto field :
       {&zorvane::GameData::money_in, &zorvane::GameData::money_out, &zorvane::GameData::last_win,
        &zorvane::GameData::hopper, &zorvane::GameData::cashbox, &zorvane::GameData::streak_pot,
        &zorvane::GameData::drift, &zorvane::GameData::house_share}) {
    require(within_seven_digits(a.*field, b.*field), "a number reads back as it was written");
  }
  for (const auto field :
       {&zorvane::GameData::reel_pos1, &zorvane::GameData::reel_pos2, &zorvane::GameData::reel_pos3,
        &zorvane::GameData::reel_speed, &zorvane::GameData::saved_word}) {
    require(a.*field == b.*field, "a whole number reads back unchanged");
  }
  for (const auto field : {&zorvane::GameData::sound_setting, &zorvane::GameData::saved_text}) {
    require(as_written(a.*field) == b.*field, "a text reads back as it was written");
  }
}

// A field the reader takes is written as one it takes again, and the
// written form does not change on a second save.
void check_fields(const QByteArray& line) {
  zorvane::FieldError error{};
  if (const std::optional<float> number = zorvane::read_number_field(line, error)) {
    const QByteArray written = zorvane::number_field(*number);
    require(zorvane::fuzz::in_number_form(written), "a number is written in the saved form");
    const std::optional<float> again = zorvane::read_number_field(written, error);
    require(again.has_value(), "a number the reader took is written as one it takes");
    require(within_seven_digits(*number, *again), "a number reads back as it was written");
    require(zorvane::number_field(*again) == written, "a number saved again keeps its text");
  }
  if (const std::optional<int16_t> whole = zorvane::read_whole_number_field(line, error)) {
    const std::optional<int16_t> again =
        zorvane::read_whole_number_field(zorvane::whole_number_field(*whole), error);
    require(again == whole, "a whole number reads back unchanged");
  }
  if (const std::optional<QString> text = zorvane::read_text_field(line, error)) {
    const std::optional<QString> again =
        zorvane::read_text_field(zorvane::text_field(*text), error);
    require(again.has_value() && *again == as_written(*text), "a text reads back as written");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const zorvane::Parsed<QByteArrayList> lines = zorvane::file_lines(bytes);
  if (lines.ok()) {
    for (const QByteArray& line : *lines.value) check_fields(line);
  }
  const zorvane::Parsed<zorvane::GameData> first = zorvane::parse_game_file(bytes);
  if (!first.ok()) {
    require(!first.damage.reason.isEmpty(), "damage comes with a reason");
    // A line past the sixteen is named only when it is too long.
    require(
        first.damage.line >= 0 && first.damage.line <= (lines.ok() ? 16 : bytes.count('\n') + 1),
        "damage names a line of the file");
    return 0;
  }
  const QByteArray saved = zorvane::serialise_game_file(*first.value);
  const zorvane::Parsed<zorvane::GameData> second = zorvane::parse_game_file(saved);
  require(second.ok(), "a file the reader took is saved as one it takes");
  check_same_values(*first.value, *second.value);
  require(zorvane::serialise_game_file(*second.value) == saved, "saving again changes nothing");
  return 0;
}
