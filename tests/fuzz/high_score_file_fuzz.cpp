// Feeds arbitrary bytes to the hscore.dat reader. A table it accepts must
// survive a save: scores to their seven written digits, names as written,
// and a second save gives the same bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "storage/high_score_file.h"

namespace {

using zorvane::fuzz::require;
using zorvane::fuzz::within_seven_digits;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const zorvane::Parsed<zorvane::HighScoreTable> first = zorvane::parse_high_score_file(bytes);
  if (!first.ok()) {
    require(!first.damage.reason.isEmpty(), "damage comes with a reason");
    // A line past the table's twenty is named only when it is too long.
    const bool long_line = first.damage.reason.contains(QLatin1String("is longer than"));
    require(first.damage.line >= 0 && first.damage.line <= (long_line ? bytes.count('\n') + 1 : 20),
            "damage names a line of the file");
    return 0;
  }
  const QByteArray saved = zorvane::serialise_high_score_file(*first.value);
  for (const float value : first.value->values) {
    require(zorvane::fuzz::in_number_form(zorvane::number_field(value)),
            "a score is written in the saved form");
  }
  const zorvane::Parsed<zorvane::HighScoreTable> second = zorvane::parse_high_score_file(saved);
  require(second.ok(), "a table the reader took is saved as one it takes");
  for (std::size_t k = 0; k < zorvane::kHighScoreEntries; ++k) {
    require(within_seven_digits(first.value->values[k], second.value->values[k]),
            "a score reads back as it was written");
    QString name = first.value->names[k];
    name.replace(QLatin1Char('\r'), QLatin1Char(' '));
    require(second.value->names[k] == name, "a name reads back as it was written");
  }
  require(zorvane::serialise_high_score_file(*second.value) == saved,
          "saving again changes nothing");
  return 0;
}
