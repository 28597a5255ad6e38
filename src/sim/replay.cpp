#include "sim/replay.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "core/machine_snapshot.h"
#include "core/saved_file_reader.h"
#include "sim/script_runner.h"
#include "trace/recorder.h"

namespace zorvane::sim {

namespace {

constexpr std::string_view kRecordedFiles[] = {"game.dat", "hscore.dat"};

QString in(const QDir& dir, std::string_view name) {
  return dir.filePath(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

// "120 reelspin1 0123..." as words a player can read.
QString described(const QString& tick) {
  const QStringList w = tick.split(QLatin1Char(' '));
  if (w.size() != 3) return QStringLiteral("\"%1\"").arg(tick);
  return QStringLiteral("%1 at %2 ms").arg(w[1], w[0]);
}

ReplayOutcome parted(const QString& message) {
  return {1, message};
}

// The recorded files the replay wrote alike go into `same`.
std::optional<QString> compare_files(const QDir& recorded, const QDir& replayed,
                                     QStringList& same) {
  for (const std::string_view name : kRecordedFiles) {
    const QString expected_path = in(recorded, name);
    if (!QFileInfo::exists(expected_path)) continue;
    const StoredBytes expected = read_saved_file(expected_path);
    const StoredBytes actual = read_saved_file(in(replayed, name));
    const QString file = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    if (expected.status != StoredBytes::Status::present) {
      return QStringLiteral("cannot read the recorded %1: %2").arg(file, expected.error);
    }
    if (actual.status != StoredBytes::Status::present) {
      return QStringLiteral("the replay left no %1").arg(file);
    }
    if (actual.bytes != expected.bytes) {
      return QStringLiteral("the replay wrote another %1 than the recording").arg(file);
    }
    same << file;
  }
  return std::nullopt;
}

}  // namespace

ReplayOutcome replay_recording(const QString& folder, const QString& program_dir,
                               QStringList* heard) {
  const QDir dir(folder);
  QFile script(in(dir, kRecordingScript));
  if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return {2, QStringLiteral("%1 holds no recording: %2").arg(folder, script.errorString())};
  }
  const QStringList lines = QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'));
  std::variant<MachineImage, QString> end = read_snapshot_file(in(dir, kEndSnapshot));
  if (const auto* reason = std::get_if<QString>(&end)) return {2, *reason};
  // A recording without its ticks is checked at its end only.
  QFile ticks(in(dir, kRecordedTicks));
  const bool tick_by_tick = ticks.exists();
  if (tick_by_tick && !ticks.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return {2, QStringLiteral("cannot read %1: %2").arg(ticks.fileName(), ticks.errorString())};
  }
  QTemporaryDir data;
  if (!data.isValid()) {
    return {2,
            QStringLiteral("cannot make a data folder for the replay: %1").arg(data.errorString())};
  }

  ScriptOptions options;
  options.program_dir = program_dir;
  options.data_dir = data.path();
  options.script_dir = dir.absolutePath();
  ScriptRunner runner(options, nullptr);

  int64_t count = 0;
  QString difference;
  runner.listen_to_ticks([&](TimerId id) {
    ++count;
    if (!tick_by_tick && !heard) return true;
    const QString replayed = tick_line(runner.machine(), id);
    if (heard) *heard << replayed;
    if (!tick_by_tick) return true;
    const QString recorded = QString::fromUtf8(ticks.readLine()).trimmed();
    if (recorded == replayed) return true;
    if (recorded.isEmpty()) {
      difference = QStringLiteral("tick %1 (%2) is past the end of the recording")
                       .arg(count)
                       .arg(described(replayed));
    } else if (recorded.section(QLatin1Char(' '), 0, 1) !=
               replayed.section(QLatin1Char(' '), 0, 1)) {
      difference = QStringLiteral("tick %1 differs: the recording has %2, the replay %3")
                       .arg(count)
                       .arg(described(recorded), described(replayed));
    } else {
      difference = QStringLiteral("tick %1 (%2) differs: the machine is not as recorded after it")
                       .arg(count)
                       .arg(described(replayed));
    }
    return false;
  });

  const int code = runner.run(lines);
  if (!difference.isEmpty()) return parted(difference);
  if (code != 0) return {code == 1 ? 1 : 2, runner.error()};

  const QString left = tick_by_tick ? QString::fromUtf8(ticks.readLine()).trimmed() : QString();
  if (!left.isEmpty()) {
    return parted(QStringLiteral("the replay ended after tick %1; the recording goes on with %2")
                      .arg(count)
                      .arg(described(left)));
  }
  const QByteArray expected = snapshot_text(std::get<MachineImage>(end));
  const QByteArray actual = snapshot_text(capture(runner.machine()));
  if (actual != expected) {
    return parted(QStringLiteral("after the last tick (%1) the machine differs from the recorded "
                                 "end in: %2")
                      .arg(count)
                      .arg(snapshot_differences(expected, actual).join(QStringLiteral(", "))));
  }
  QStringList same;
  if (const std::optional<QString> files = compare_files(dir, QDir(data.path()), same)) {
    return parted(*files);
  }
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
