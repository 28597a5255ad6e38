#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

#include "core/machine_snapshot.h"
#include "core/random_source.h"
#include "core/timers.h"
#include "machine/player_input.h"

namespace zorvane {
struct Machine;
}

namespace zorvane::trace {

// The files of a recording folder.
inline constexpr std::string_view kRecordingScript = "recording.zvs";
inline constexpr std::string_view kStartSnapshot = "start.zsnap";
inline constexpr std::string_view kEndSnapshot = "end.zsnap";
inline constexpr std::string_view kRecordedTicks = "ticks.txt";

// The header line of a recording made with the data folder's files kept,
// naming the copies it holds: "# copies: game.dat hscore.dat", or
// "# copies: none" when the machine left neither file. A replay must write
// the files named, alike, and no other.
inline constexpr std::string_view kCopiesHeader = "# copies:";
inline constexpr std::string_view kNoCopies = "none";

// One line of the ticks file: when a tick ran, which timer, and a digest of
// the machine right after it (without its random source, which a replay
// drives from the recorded draws).
QString tick_line(const Machine& m, TimerId id, MachineDigests& digests);
// The line of a tick at `ms` whose machine had `digest`.
QString tick_line(int64_t ms, TimerId id, uint64_t digest);

// Writes a recording of a machine as a script for `zorvane-sim script`:
// the machine as it was when recording began, then every input at its
// virtual millisecond, with the draws and answers it took queued ahead of
// it, and at the end the machine as it ended. Everything is kept in memory
// and written at `finish`, each file whole.
class Recorder {
 public:
  // `header` are comment lines saying what the recording is (machine,
  // seed, game). With `draws_recorded`, every draw the machine takes is
  // told to `drew` and goes into the script, and the snapshots say that no
  // generator stands behind them; otherwise the generator's state in the
  // start snapshot decides the draws.
  Recorder(const Machine& m, QStringList header, bool draws_recorded);
  // The same, from an image of the machine taken earlier.
  Recorder(MachineImage start, QStringList header, bool draws_recorded);

  // An input given at the machine's present moment, written as its script
  // line. Call it once the machine has handled the input: the draws and
  // answers the input took are put before it.
  void input(const Machine& m, const PlayerInput& input);
  // The same at virtual millisecond `now`.
  void input(int64_t now, const PlayerInput& input);
  void drew(int value) { draws_ << value; }
  void answered(bool yes) { answers_ << yes; }
  void ticked(const Machine& m, TimerId id) { ticks_ << tick_line(m, id, digests_); }

  // Writes the recording into `folder` (made if missing): the script, the
  // start and end snapshots, the ticks (when any were heard), and copies of
  // the files named in `kept_files` (the data folder's game.dat and
  // hscore.dat as the machine left them), named in the script's header. It removes nothing: a ticks
  // file or copy it does not write but finds in the folder is told as the reason and left as it is.
  // The reason, when something could not be written.
  std::optional<QString> finish(const Machine& m, const QString& folder,
                                const QStringList& kept_files = {});
  // The same, ending on an image of the machine taken between two ticks.
  std::optional<QString> finish(MachineImage end, const QString& folder,
                                const QStringList& kept_files = {});

 private:
  void flush_queued();
  // A wait from the last input to `now`, when time has passed.
  void wait_until(int64_t now);

  MachineImage start_;
  bool draws_recorded_;
  // Where the header ends and the restore of the start stands.
  qsizetype header_lines_;
  int64_t last_input_ms_;
  QStringList script_;
  QStringList ticks_;
  MachineDigests digests_;
  QList<int> draws_;
  QList<bool> answers_;
};

// A random source that tells a recorder every draw it hands out, once one
// is listening; otherwise it is the source it wraps.
class RecordingRandom final : public RandomSource {
 public:
  explicit RecordingRandom(RandomSource& inner) : inner_(inner) {}
  void record_into(Recorder* recorder) { recorder_ = recorder; }
  int draw(int n) override {
    const int value = inner_.draw(n);
    if (recorder_) recorder_->drew(value);
    return value;
  }
  RandomState random_state() const override { return inner_.random_state(); }
  bool restore_random_state(const RandomState& state) override {
    return inner_.restore_random_state(state);
  }

 private:
  RandomSource& inner_;
  Recorder* recorder_ = nullptr;
};

}  // namespace zorvane::trace
