/*
 * Replays a recording folder in virtual time and reports whether the replay matched it.
 * replay_recording first reads the recording script, the recorded copies of the saved files, the
 * end snapshot and the optional tick file, and any failure there returns code 2 before anything is
 * played. It then runs the script lines through a ScriptRunner that writes to a temporary data
 * folder, with a tick listener that compares each tick's line with the next recorded one. After
 * the run it checks, in this order, for recorded ticks that were never played, compares the
 * machine with the end snapshot, and compares the saved files through compare_files. A mismatch
 * returns code 1 through parted, and a full match returns 0 with a summary.
 */
#include "sim/replay.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/machine_snapshot.h"
#include "sim/script_runner.h"
#include "storage/saved_file_reader.h"
#include "storage/storage.h"
#include "trace/recorded_ticks.h"
#include "trace/recorder.h"
#include "trace/recording_script.h"

namespace zorvane::sim {

namespace {

// The name's bytes are read as Latin-1 and joined to the folder's path.
QString in(const QDir& dir, std::string_view name) {
  return dir.filePath(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

// "120 reelspin1 0123..." as words a player can read.
QString described(const QString& tick) {
  // A tick line has three words, time, timer and digest, so "120 reelspin1 0123..." reads
  // "reelspin1 at 120 ms"; any other shape is shown quoted as it stands.
  const QStringList w = tick.split(QLatin1Char(' '));
  if (w.size() != 3) return QStringLiteral("\"%1\"").arg(tick);
  return QStringLiteral("%1 at %2 ms").arg(w[1], w[0]);
}

// Code 1 means the recording was playable but the replay went another way.
ReplayOutcome parted(const QString& message) {
  return {1, message};
}

// One saved file's name and the bytes the recording holds for it.
struct RecordedCopy {
  QString file;
  QByteArray bytes;
};

// The copies of the data folder's files the replay's files are checked
// against: those the recording says it holds, each of which must be there,
// or, when it does not say, those it holds.
std::variant<std::vector<RecordedCopy>, QString> recorded_copies(
    const QDir& recorded, const trace::RecordingScript& script) {
  // Covers both saved files, game and high scores, and each yields at most one copy.
  std::vector<RecordedCopy> copies;
  for (const SavedFile saved : {SavedFile::game, SavedFile::high_scores}) {
    const QString file = saved_file_name(saved);
    // When the script lists its copies, a file outside the list is not looked for at all.
    if (script.copies && !script.copies->contains(file)) continue;
    StoredBytes read = read_saved_file(recorded.filePath(file));
    if (read.status == StoredBytes::Status::missing) {
      // Without a list, an absent file just means there is nothing to compare; with a list, its
      // absence makes the recording unplayable.
      if (!script.copies) continue;
      return QStringLiteral("the recording says it holds a copy of %1, but %2 has none")
          .arg(file, recorded.path());
    }
    // Any status other than present or missing is a read failure, and it is reported with the
    // reader's error.
    if (read.status != StoredBytes::Status::present) {
      return QStringLiteral("cannot read the recorded %1: %2").arg(file, read.error);
    }
    copies.push_back({file, std::move(read.bytes)});
  }
  return copies;
}

// The recorded files the replay wrote alike go into `same`. When the
// recording says which copies it holds, a file it holds none of is one the
// recorded game never left, and the replay must not leave it either.
std::optional<QString> compare_files(const QDir& replayed, const std::vector<RecordedCopy>& copies,
                                     bool copies_named, QStringList& same) {
  // A file with no recorded copy is only checked for absence, and a file with a copy must match
  // that copy exactly.
  for (const SavedFile saved : {SavedFile::game, SavedFile::high_scores}) {
    const QString file = saved_file_name(saved);
    const StoredBytes actual = read_saved_file(replayed.filePath(file));
    const auto copy = std::find_if(copies.begin(), copies.end(),
                                   [&](const RecordedCopy& c) { return c.file == file; });
    if (copy == copies.end()) {
      // Any state but missing counts as leaving the file, including one that was written but
      // cannot be read.
      if (copies_named && actual.status != StoredBytes::Status::missing) {
        return QStringLiteral("the replay left a %1, which the recorded game did not").arg(file);
      }
      continue;
    }
    // The replay must also have written a readable copy of every file the recording holds.
    if (actual.status != StoredBytes::Status::present) {
      return QStringLiteral("the replay left no %1").arg(file);
    }
    if (actual.bytes != copy->bytes) {
      return QStringLiteral("the replay wrote another %1 than the recording").arg(file);
    }
    // The matched names are used only for the success summary.
    same << file;
  }
  return std::nullopt;
}

}  // namespace

// The recording's parts are all read and checked before the machine runs, so a broken folder
// returns 2 without playing anything.
ReplayOutcome replay_recording(const QString& folder, const QString& program_dir,
                               QStringList* heard) {
  const QDir dir(folder);
  std::variant<trace::RecordingScript, QString> read = trace::read_recording_script(folder);
  if (const auto* reason = std::get_if<QString>(&read)) return {2, *reason};
  const trace::RecordingScript& script = std::get<trace::RecordingScript>(read);
  std::variant<std::vector<RecordedCopy>, QString> copies = recorded_copies(dir, script);
  if (const auto* reason = std::get_if<QString>(&copies)) return {2, *reason};
  // The end snapshot is read now, although it is only compared after the run.
  std::variant<MachineImage, QString> end = read_snapshot_file(in(dir, trace::kEndSnapshot));
  if (const auto* reason = std::get_if<QString>(&end)) return {2, *reason};
  // A recording without its ticks is checked at its end only.
  trace::RecordedTicks ticks(in(dir, trace::kRecordedTicks));
  // A tick file that is there but cannot be read is refused here; a missing tick file is not a
  // fault.
  if (const std::optional<QString> fault = ticks.fault()) return {2, *fault};
  const bool tick_by_tick = ticks.present();
  // The replay writes to a folder of its own, removed when `data` goes out of scope, so the
  // recording's files stay untouched.
  QTemporaryDir data;
  if (!data.isValid()) {
    return {2,
            QStringLiteral("cannot make a data folder for the replay: %1").arg(data.errorString())};
  }

  ScriptOptions options;
  options.program_dir = program_dir;
  options.data_dir = data.path();
  options.script_dir = dir.absolutePath();
  // The runner gets no trace stream, so the replay writes no trace.
  ScriptRunner runner(options, nullptr);

  int64_t count = 0;
  MachineDigests digests;
  // Heard, not compared: the ticks are digested two at a time.
  struct HeardTick {
    int64_t ms;
    TimerId id;
    MachineImage image;
  };
  std::optional<HeardTick> waiting;
  const auto hear = [&](TimerId id) {
    HeardTick tick{runner.machine().timers.now(), id, capture(runner.machine())};
    if (!waiting) {
      waiting = std::move(tick);
      return;
    }
    const std::array<uint64_t, 2> two =
        digests.digest_two(std::move(waiting->image), std::move(tick.image));
    *heard << trace::tick_line(waiting->ms, waiting->id, two[0])
           << trace::tick_line(tick.ms, tick.id, two[1]);
    waiting.reset();
  };
  QString difference;
  QString too_long;
  // Returning false stops the run, and the runner then reports the stop through its run code. Each
  // branch that returns false leaves a reason in too_long, in difference, or in the tick reader's
  // fault.
  runner.listen_to_ticks([&](TimerId id) {
    if (++count > trace::kMostRecordingTicks) {
      too_long = QStringLiteral("the recording runs past %1 ticks").arg(trace::kMostRecordingTicks);
      return false;
    }
    // Without recorded ticks there is nothing to compare per tick; the run is only checked at its
    // end.
    if (!tick_by_tick) {
      if (heard) hear(id);
      return true;
    }
    const QString replayed = trace::tick_line(runner.machine(), id, digests);
    if (heard) *heard << replayed;
    // An absent value means the tick file failed mid-read, which is picked up after the run; an
    // empty string means the recording has no ticks left.
    const std::optional<QString> recorded = ticks.next();
    if (!recorded) return false;
    if (*recorded == replayed) return true;
    // The replay ticked after the recording's last tick.
    if (recorded->isEmpty()) {
      difference = QStringLiteral("tick %1 (%2) is past the end of the recording")
                       .arg(count)
                       .arg(described(replayed));
    } else if (recorded->section(QLatin1Char(' '), 0, 1) !=
               replayed.section(QLatin1Char(' '), 0, 1)) {
      // The first two words, time and timer, tell a different tick apart from the same tick
      // leaving another machine state, which only the digest shows.
      difference = QStringLiteral("tick %1 differs: the recording has %2, the replay %3")
                       .arg(count)
                       .arg(described(*recorded), described(replayed));
    } else {
      difference = QStringLiteral("tick %1 (%2) differs: the machine is not as recorded after it")
                       .arg(count)
                       .arg(described(replayed));
    }
    return false;
  });

  // The runner runs the script's lines while the listener above compares the ticks.
  const int code = runner.run(script.lines);
  // An odd tick count leaves one tick waiting, and it gets a single digest. `waiting` is only ever
  // set when `heard` is set.
  if (waiting) *heard << trace::tick_line(waiting->ms, waiting->id, digests.digest(waiting->image));
  // The order of these checks decides which reason is reported: a run that is too long or a tick
  // read fault returns 2, a tick mismatch returns 1, then the runner's own failure keeps 1 and
  // turns any other code into 2.
  if (!too_long.isEmpty()) return {2, too_long};
  if (const std::optional<QString> fault = ticks.fault()) return {2, *fault};
  if (!difference.isEmpty()) return parted(difference);
  if (code != 0) return {code == 1 ? 1 : 2, runner.error()};

  // Without a tick file, the empty string passes the check for ticks left over.
  const std::optional<QString> left = tick_by_tick ? ticks.next() : QString();
  // No value can only come from a read failure, so the fault is there to report.
  if (!left) return {2, *ticks.fault()};
  if (!left->isEmpty()) {
    return parted(QStringLiteral("the replay ended after tick %1; the recording goes on with %2")
                      .arg(count)
                      .arg(described(*left)));
  }
  // The machines are compared through their snapshot text, so snapshot_differences can name the
  // parts that differ.
  const QByteArray expected = snapshot_text(std::get<MachineImage>(end));
  const QByteArray actual = snapshot_text(capture(runner.machine()));
  if (actual != expected) {
    return parted(QStringLiteral("after the last tick (%1) the machine differs from the recorded "
                                 "end in: %2")
                      .arg(count)
                      .arg(snapshot_differences(expected, actual).join(QStringLiteral(", "))));
  }
  QStringList same;
  // The files are compared last, and only once the end machine has matched.
  if (const std::optional<QString> files =
          compare_files(QDir(data.path()), std::get<std::vector<RecordedCopy>>(copies),
                        script.copies.has_value(), same)) {
    return parted(*files);
  }
  // The summary states whether the ticks were compared one by one or only the end state was
  // checked.
  const QString checked = tick_by_tick ? QStringLiteral("each the same as recorded")
                                       : QStringLiteral("checked at the end only");
  const QString files = same.isEmpty() ? QStringLiteral("no files to compare")
                                       : same.join(QStringLiteral(" and ")) +
                                             QStringLiteral(" the same, byte for byte");
  return {0, QStringLiteral("the replay went as recorded: %1 ticks to %2 ms (%3), the same "
                            "machine at the end, %4")
                 .arg(count)
                 .arg(runner.machine().timers.now())
                 .arg(checked, files)};
}

}  // namespace zorvane::sim
