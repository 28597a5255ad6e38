/*
 * Reads a recording folder's script into a timeline, parsing one line at a time. The single
 * restore line loads the start snapshot and sets the clock from that snapshot's timers, each wait
 * moves the clock on, and each other line a recording may hold is stored with the time reached.
 * The first failure ends reading with a message naming the script and line: an unreadable script,
 * a parse error, a bad snapshot, or a misplaced or foreign line.
 */
#include "ui/recording_timeline.h"

#include <QDir>
#include <QFile>
#include <optional>

#include "machine/snapshot_file.h"
#include "trace/recorder.h"

namespace zorvane::ui {

namespace {

QString file_name(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// What a recording holds besides its waits and its one restore.
bool happens_in_a_recording(const sim::Command& c) {
  return std::holds_alternative<sim::DrawsCommand>(c) ||
         std::holds_alternative<sim::AnswerCommand>(c) ||
         std::holds_alternative<sim::ClickCommand>(c) ||
         std::holds_alternative<sim::MenuItemCommand>(c) ||
         std::holds_alternative<sim::KeyCommand>(c) ||
         std::holds_alternative<sim::ButtonCommand>(c) ||
         std::holds_alternative<sim::NameCommand>(c) ||
         std::holds_alternative<sim::TypeCommand>(c) ||
         std::holds_alternative<sim::CloseCommand>(c);
}

}  // namespace

std::variant<RecordingTimeline, QString> read_recording_timeline(const QString& folder) {
  const QDir dir(folder);
  QFile script(dir.filePath(file_name(sim::kRecordingScript)));
  if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return QStringLiteral("%1 holds no recording: %2").arg(folder, script.errorString());
  }
  const QStringList lines = QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'));

  RecordingTimeline timeline;
  bool restored = false;
  int64_t t = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString where = QStringLiteral("%1, line %2: ").arg(script.fileName()).arg(i + 1);
    std::optional<sim::Command> command;
    try {
      command = sim::parse_line(lines.at(i));
    } catch (const sim::ScriptError& e) {
      return where + QString::fromStdString(e.what());
    }
    // Lines that parse to no command are skipped and do not move the clock.
    if (!command) continue;
    if (const auto* restore = std::get_if<sim::RestoreCommand>(&*command)) {
      // A second restore is refused even if it names the same file.
      if (restored) return where + QStringLiteral("a recording starts from one snapshot only");
      std::variant<MachineImage, QString> image = load_snapshot(dir.filePath(restore->file));
      if (const auto* reason = std::get_if<QString>(&image)) return where + *reason;
      timeline.start = std::move(std::get<MachineImage>(image));
      // The clock starts at the snapshot's own time, not zero: with now() at 5000 and then "wait
      // 200", the next input lands at 5200.
      t = timeline.start.timers.now();
      restored = true;
      continue;
    }
    // Anything before the restore, a wait included, is refused, so every step's time is measured
    // from the snapshot.
    if (!restored) return where + QStringLiteral("a recording starts by restoring its snapshot");
    if (const auto* wait = std::get_if<sim::WaitCommand>(&*command)) {
      t += wait->ms;
      continue;
    }
    if (!happens_in_a_recording(*command)) {
      return where +
             QStringLiteral("a recording holds no such line: %1").arg(lines.at(i).trimmed());
    }
    // Commands with no wait between them share one time and stay in script order.
    timeline.steps.push_back({t, std::move(*command)});
  }
  // An empty script, or one whose lines all parse to nothing, ends here.
  if (!restored) return QStringLiteral("%1 restores no snapshot").arg(script.fileName());
  // The end is the clock after the last line, so trailing waits reach past the last step.
  timeline.end_ms = t;
  return timeline;
}

}  // namespace zorvane::ui
