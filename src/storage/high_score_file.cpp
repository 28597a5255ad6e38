/*
 * Converts hscore.dat between bytes and HighScoreTable, and moves the table into and out of the
 * machine's state. The file holds all values first, then all names, so reading makes two passes:
 * entry k's value is on line k + 1 and its name on line kHighScoreEntries + k + 1. Parsing stops
 * at the first bad line and reports its number.
 */
#include "storage/high_score_file.h"

#include "core/machine.h"
#include "storage/storage.h"

namespace zorvane {

namespace {

// Two lines per entry: twenty lines for ten entries.
constexpr int kHighScoreLines = 2 * kHighScoreEntries;

}  // namespace

HighScoreTable empty_high_score_table() {
  HighScoreTable table;
  // Names are filled with kHighScoreNameLength spaces rather than left empty, the same length as
  // every stored name.
  table.names.fill(QString(kHighScoreNameLength, u' '));
  return table;
}

QByteArray serialise_high_score_file(const HighScoreTable& table) {
  QByteArrayList lines;
  for (float value : table.values) lines << number_field(value);
  for (const QString& name : table.names) lines << text_field(name);
  return join_file_lines(lines);
}

Parsed<HighScoreTable> parse_high_score_file(const QByteArray& bytes) {
  const Parsed<QByteArrayList> split = file_lines(bytes);
  if (!split.ok()) return {std::nullopt, split.damage};
  const QByteArrayList& lines = *split.value;
  if (lines.size() < kHighScoreLines) {
    return {std::nullopt, short_file_damage(lines.size(), kHighScoreLines)};
  }
  HighScoreTable table;
  for (int k = 0; k < kHighScoreEntries; ++k) {
    const auto entry = static_cast<std::size_t>(k);
    FieldError error{};
    const std::optional<float> value = read_number_field(lines.at(k), error);
    if (!value) return {std::nullopt, line_damage(k + 1, error)};
    table.values[entry] = *value;
  }
  for (int k = 0; k < kHighScoreEntries; ++k) {
    const auto entry = static_cast<std::size_t>(k);
    FieldError error{};
    std::optional<QString> name = read_text_field(lines.at(kHighScoreEntries + k), error);
    if (!name) return {std::nullopt, line_damage(kHighScoreEntries + k + 1, error)};
    table.names[entry] = std::move(*name);
  }
  return {table, {}};
}

HighScoreTable high_score_table_of(const MachineState& state) {
  // The braces fill values first, then names, in HighScoreTable's member order.
  return {state.hiscore_value, state.hiscore_name};
}

void put_high_score_table(MachineState& state, const HighScoreTable& table) {
  state.hiscore_value = table.values;
  state.hiscore_name = table.names;
}

bool write_high_score_file(Machine& m) {
  return store_file(m, SavedFile::high_scores,
                    serialise_high_score_file(high_score_table_of(m.state)));
}

}  // namespace zorvane
