#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/machine_state.h"
#include "core/panel.h"
#include "core/random_source.h"
#include "core/side_windows.h"
#include "core/timers.h"

namespace zorvane {

struct Machine;

// Everything that decides how a machine goes on from a moment between two
// ticks: its variables, its timers and clock, its face, the side windows and
// what they hold, where its chance stands, and the locale its money is shown
// in. A machine given the image plays on tick for tick as the one it was
// taken from.
struct MachineImage {
  MachineState state;
  Scheduler timers;
  Panel panel;
  SideWindows windows;
  RandomState random;
  QString locale;
};

MachineImage capture(const Machine& m);
// Puts the image in place of the machine's own, without a word to the
// outputs: the driver shows the new face as it needs to. Fails, changing
// nothing, when the machine's random source cannot take the image's state.
bool put_back(Machine& m, const MachineImage& image);

// The image as a text file: one fact per line, always in the same order,
// so that two snapshots of the same moment are the same bytes and a
// difference reads as the names of what differs.
QByteArray snapshot_text(const MachineImage& image);

struct SnapshotError {
  int line = 0;  // 0 when the fault is not on one line
  QString reason;
};
std::variant<MachineImage, SnapshotError> read_snapshot(const QByteArray& text);

// A digest of everything in the image but its random source, for checking
// tick by tick that two runs agree; a replay drives the draws from a
// recording, so its queue and generator stand elsewhere.
uint64_t machine_digest(const MachineImage& image);

// machine_digest of one machine after tick upon tick, at a fraction of its
// cost: a line of the snapshot whose value is as it was at the last digest
// is not written anew, as a recording or a replay takes a digest after
// every tick and a tick changes few of the snapshot's lines.
class MachineDigests {
 public:
  uint64_t digest(MachineImage image);
  // The digests of two images in turn, as two calls of digest give them;
  // the steps of the two run side by side, in about the time of one, as
  // each step of a digest waits for the one before.
  std::array<uint64_t, 2> digest_two(MachineImage first, MachineImage second);

 private:
  // Brings the lines up to `image`; the text when `text` is given.
  void write(MachineImage image, std::string* text);

  std::optional<MachineImage> last_;
  std::vector<std::string> lines_;
  std::array<std::string, 2> texts_;
};

// The file at `path` holds the snapshot once this returns nothing;
// otherwise the reason it does not.
std::optional<QString> write_snapshot_file(const QString& path, const MachineImage& image);
// The image, or why the file holds none ("line 12: ...").
std::variant<MachineImage, QString> read_snapshot_file(const QString& path);

// The names of what differs between two snapshots, in file order, for a
// message that says why two runs parted.
QStringList snapshot_differences(const QByteArray& expected, const QByteArray& actual);

}  // namespace zorvane
