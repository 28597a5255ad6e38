/*
 * Turns a recording folder into a timeline: the script is read, its start snapshot loaded, and
 * each line stamped with the virtual time reached.
 */
#include "ui/recording/recording_timeline.h"

#include "machine/snapshot_file.h"

namespace zorvane::ui {

std::variant<RecordingTimeline, QString> read_recording_timeline(const QString& folder) {
  std::variant<trace::RecordingScript, QString> read = trace::read_recording_script(folder);
  if (const auto* reason = std::get_if<QString>(&read)) return *reason;
  trace::RecordingScript& script = std::get<trace::RecordingScript>(read);

  RecordingTimeline timeline;
  std::variant<MachineImage, QString> image = load_snapshot(script.start);
  if (const auto* reason = std::get_if<QString>(&image)) return *reason;
  timeline.start = std::move(std::get<MachineImage>(image));
  // Time starts at the snapshot's clock; each wait adds to it and is dropped. Start 500, wait 200,
  // click, wait 100: the click runs at 700 and the playback ends at 800.
  int64_t t = timeline.start.timers.now();
  for (trace::RecordingLine& step : script.steps) {
    if (const auto* wait = std::get_if<trace::WaitCommand>(&step)) {
      t += wait->ms;
      continue;
    }
    timeline.steps.push_back({t, std::move(step)});
  }
  timeline.end_ms = t;
  return timeline;
}

}  // namespace zorvane::ui
