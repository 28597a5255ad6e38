// Feeds arbitrary bytes to the snapshot reader. What it takes is written back
// as a snapshot it takes again, the same on a second writing; and a machine
// that takes an image whose counters the rules run from plays a second of
// its timers without a fault: a snapshot may come from anyone.
#include <cstddef>
#include <cstdint>

#include "core/machine.h"
#include "core/machine_snapshot.h"
#include "fuzz_check.h"
#include "machine/counter_ranges.h"
#include "machine/ticks.h"

namespace {

using zorvane::fuzz::require;

void play_a_second(const zorvane::MachineImage& image) {
  zorvane::Outputs outputs;
  zorvane::QueuedRandom random(1);
  zorvane::Machine m(outputs, random);
  require(zorvane::put_back(m, image), "the script driver's random source takes any state");
  try {
    zorvane::advance_to(m, m.timers.now() + 1000);
  } catch (const zorvane::DrawOutOfRange&) {
    // A queued draw that does not fit is refused as a script's is.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto read = zorvane::read_snapshot(bytes);
  if (const auto* error = std::get_if<zorvane::SnapshotError>(&read)) {
    require(!error->reason.isEmpty(), "a refused snapshot comes with a reason");
    require(error->line >= 0 && error->line <= bytes.count('\n') + 1,
            "a refused snapshot names one of its lines");
    return 0;
  }
  const zorvane::MachineImage& image = std::get<zorvane::MachineImage>(read);
  const QByteArray text = zorvane::snapshot_text(image);
  const auto again = zorvane::read_snapshot(text);
  require(std::holds_alternative<zorvane::MachineImage>(again),
          "a snapshot the reader took is written as one it takes");
  require(zorvane::snapshot_text(std::get<zorvane::MachineImage>(again)) == text,
          "writing a snapshot again changes nothing");
  if (!zorvane::counter_out_of_range(image.state)) play_a_second(image);
  return 0;
}
