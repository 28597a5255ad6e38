/*
 * Records a machine's session in memory and writes it out at `finish`. The constructor writes the
 * header as "# " comments followed by a restore of the start snapshot. Each input first writes the
 * queued draws and answers, then a wait for the virtual time since the last input, then the input
 * itself. `finish` does the same flush and wait up to the end, then writes the two snapshots, the
 * ticks and the copies of the kept files. The script is written last, with a copies line inserted
 * where the header ends. With `draws_recorded`, the random state is cleared in both images.
 */
#include "trace/recorder.h"

#include <QDir>
#include <QFileInfo>

#include "core/machine.h"
#include "storage/saved_file_reader.h"
#include "storage/whole_file_write.h"
#include "trace/recording_lines.h"

namespace zorvane::trace {

namespace {

QString word(std::string_view s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

QString file_name(std::string_view name) {
  return word(name);
}

}  // namespace

// The digest is written as 16 zero-padded lowercase hex digits: a tick at 1500 with digest 0xabc
// gives "1500 <timer> 0000000000000abc".
QString tick_line(int64_t ms, TimerId id, uint64_t digest) {
  return QStringLiteral("%1 %2 %3")
      .arg(ms)
      .arg(word(timer_name(id)))
      .arg(digest, 16, 16, QLatin1Char('0'));
}

QString tick_line(const Machine& m, TimerId id, MachineDigests& digests) {
  return tick_line(m.timers.now(), id, digests.digest(capture(m)));
}

Recorder::Recorder(const Machine& m, QStringList header, bool draws_recorded)
    : Recorder(capture(m), std::move(header), draws_recorded) {}

// Members are set up in the order they are declared, so `start_` has already been moved in when
// `last_input_ms_` reads its time; the first wait counts from the start of the recording.
Recorder::Recorder(MachineImage start, QStringList header, bool draws_recorded)
    : start_(std::move(start)),
      draws_recorded_(draws_recorded),
      header_lines_(header.size()),
      last_input_ms_(start_.timers.now()) {
  // The start snapshot carries no generator state when the draws are in the script.
  if (draws_recorded_) start_.random = {};
  // Each header line becomes a "# " comment, and `header_lines_` counts them, so the restore line
  // sits at index `header_lines_`.
  for (const QString& line : header) script_ << QStringLiteral("# ") + line;
  script_ << recording_line_text(RestoreCommand{file_name(kStartSnapshot)});
}

void Recorder::flush_queued() {
  // All the draws since the last input go onto one draws line, which comes before the answers.
  if (!draws_.isEmpty()) {
    script_ << recording_line_text(DrawsCommand{{draws_.begin(), draws_.end()}});
    draws_.clear();
  }
  for (const bool yes : answers_) script_ << recording_line_text(AnswerCommand{yes});
  answers_.clear();
}

void Recorder::wait_until(int64_t now) {
  // A wait line appears only when time has moved on: from 1000 to 1750 it writes a wait of 750,
  // and equal times write nothing.
  if (now > last_input_ms_) script_ << recording_line_text(WaitCommand{now - last_input_ms_});
  last_input_ms_ = now;
}

void Recorder::input(const Machine& m, const PlayerInput& given) {
  input(m.timers.now(), given);
}

void Recorder::input(int64_t now, const PlayerInput& given) {
  // The queued draws and answers are written ahead of the wait and the input line.
  flush_queued();
  wait_until(now);
  script_ << recording_line_text(given);
}

std::optional<QString> Recorder::finish(const Machine& m, const QString& folder,
                                        const QStringList& kept_files) {
  return finish(capture(m), folder, kept_files);
}

std::optional<QString> Recorder::finish(MachineImage end, const QString& folder,
                                        const QStringList& kept_files) {
  flush_queued();
  const int64_t now = end.timers.now();
  wait_until(now);
  // The end image's random state is cleared as well, so it matches the start.
  if (draws_recorded_) end.random = {};

  const QDir dir(folder);
  // mkpath also makes any missing parent folders.
  if (!dir.exists() && !QDir().mkpath(folder)) {
    return QStringLiteral("cannot make the folder %1").arg(folder);
  }
  const auto write = [&](std::string_view name, const QByteArray& bytes) {
    return replace_whole_file(dir.filePath(file_name(name)), bytes);
  };
  // Each write returns its reason on failure, and the first failure ends `finish`; files written
  // before it stay in the folder.
  if (auto failed = write(kStartSnapshot, snapshot_text(start_))) return failed;
  if (auto failed = write(kEndSnapshot, snapshot_text(end))) return failed;
  // Without ticks the replay checks the end alone; an empty file would have
  // it expect none at all.
  // A file of that name, which this recording did not write, is left as it
  // is and told.
  const auto not_ours = [](const QString& path) -> std::optional<QString> {
    // QFileInfo::exists is false for a link that leads nowhere, so isSymLink is checked too.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) return std::nullopt;
    return QStringLiteral("%1 is not this recording's and is left as it is").arg(path);
  };
  if (ticks_.isEmpty()) {
    if (auto failed = not_ours(dir.filePath(file_name(kRecordedTicks)))) return failed;
  } else if (auto failed = write(kRecordedTicks,
                                 (ticks_.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8())) {
    return failed;
  }
  QStringList copies;
  for (const QString& path : kept_files) {
    const QString target = dir.filePath(QFileInfo(path).fileName());
    const StoredBytes stored = read_saved_file(path);
    // A kept file the machine did not leave must not be in the folder either, so a file already
    // found there is reported.
    if (stored.status == StoredBytes::Status::missing) {
      // The machine left no such file; neither may its replay.
      if (auto failed = not_ours(target)) return failed;
      continue;
    }
    if (stored.status != StoredBytes::Status::present) {
      return QStringLiteral("cannot read %1: %2").arg(path, stored.error);
    }
    // The copy takes the source's file name, so two kept files with the same name write the same
    // target.
    if (auto failed = replace_whole_file(target, stored.bytes)) return failed;
    copies << QFileInfo(path).fileName();
  }
  QStringList script = script_;
  if (!kept_files.isEmpty()) {
    // The line goes right after the "# " header and before the restore: for example "# copies:
    // game.dat hscore.dat", or "# copies: none" when nothing was copied.
    script.insert(header_lines_,
                  word(kCopiesHeader) + QLatin1Char(' ') +
                      (copies.isEmpty() ? word(kNoCopies) : copies.join(QLatin1Char(' '))));
  }
  // The script last, so a folder with a script is a whole recording.
  return write(kRecordingScript, (script.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

}  // namespace zorvane::trace
