#pragma once

#include <QByteArray>
#include <QString>
#include <array>

#include "storage/saved_fields.h"

namespace zorvane {

struct Machine;
struct MachineState;

inline constexpr int kHighScoreEntries = 10;
// Every name the machine stores is this long.
inline constexpr int kHighScoreNameLength = 12;

// Entry 1, the best, is element 0.
struct HighScoreTable {
  std::array<float, kHighScoreEntries> values{};
  std::array<QString, kHighScoreEntries> names;

  bool operator==(const HighScoreTable&) const = default;
};

// Ten scores of 0 with blank names, as after a reset of the table.
HighScoreTable empty_high_score_table();

// Ten values, then ten quoted names, each line ended by CR LF.
QByteArray serialise_high_score_file(const HighScoreTable& table);
// Lines after the twentieth are ignored.
Parsed<HighScoreTable> parse_high_score_file(const QByteArray& bytes);

HighScoreTable high_score_table_of(const MachineState& state);
void put_high_score_table(MachineState& state, const HighScoreTable& table);

// Replaces hscore.dat with the table as it stands. A failure is told to the
// player and returned.
bool write_high_score_file(Machine& m);

}  // namespace zorvane
