/*
 * Loads a snapshot, and turns a well-formed one into an error naming the file and the counter when
 * any counter lies outside the range the rules run from.
 */
#include "machine/snapshot_file.h"

#include "machine/counter_ranges.h"

namespace zorvane {

std::variant<MachineImage, QString> load_snapshot(const QString& path) {
  std::variant<MachineImage, QString> read = read_snapshot_file(path);
  const auto* image = std::get_if<MachineImage>(&read);
  if (!image) return read;
  if (const std::optional<std::string> outside = counter_out_of_range(image->state)) {
    return QStringLiteral("%1 is not a machine that can play on: %2")
        .arg(path, QString::fromStdString(*outside));
  }
  return read;
}

}  // namespace zorvane
