#include "sim/play/moments/moment_recording.h"

#include <QDir>
#include <variant>

#include "sim/play/moments/moment_confirmer.h"
#include "sim/replay.h"
#include "storage/whole_file_write.h"
#include "trace/recorder.h"

namespace zorvane::sim {

namespace {

// The recording of a kept moment: its game played again from the
// checkpoint before it, unless it came whole.
std::variant<KeptMoment, QString> confirmed(Moment moment, const KeptMoment& kept,
                                            const UnitPlan& plan, const PlaySetup& setup) {
  if (kept.end) return kept;
  PlaySetup again = setup;
  again.keep = nullptr;
  again.start_from = &kept.checkpoint;
  UnitPlan rest = plan;
  rest.games = plan.games - kept.checkpoint_games;
  MomentConfirmer look(moment, kept);
  PlayListener* const listeners[] = {&look};
  try {
    play_unit(rest, again, nullptr, listeners);
  } catch (const StuckMachine& e) {
    return QString::fromStdString(e.what());
  }
  if (const std::optional<QString> parted = look.parted()) return *parted;
  KeptMoment whole = kept;
  whole.checkpoint = look.start();
  whole.inputs = look.inputs();
  whole.end = look.end();
  return whole;
}

}  // namespace

std::optional<QString> write_moment(Moment moment, const KeptMoment& kept, const UnitPlan& plan,
                                    const PlaySetup& setup, const QStringList& header,
                                    const QString& folder, const QString& program_dir) {
  std::variant<KeptMoment, QString> looked = confirmed(moment, kept, plan, setup);
  if (const QString* parted = std::get_if<QString>(&looked)) return *parted;
  const KeptMoment& whole = std::get<KeptMoment>(looked);
  trace::Recorder recorder(whole.checkpoint, header, false);
  for (const LoggedInput& logged : whole.inputs) {
    for (int64_t q = 0; q < logged.questions; ++q) recorder.answered(false);
    recorder.input(logged.ms, logged.input);
  }
  if (const std::optional<QString> failed = recorder.finish(*whole.end, folder)) return failed;
  // The end the replay must reach is the one this run reached; its ticks
  // are kept so that a later replay names the first one that differs.
  QStringList ticks;
  const ReplayOutcome replayed = replay_recording(folder, program_dir, &ticks);
  if (replayed.code != 0) {
    return QStringLiteral("the recording in %1 does not replay: %2").arg(folder, replayed.message);
  }
  if (ticks.isEmpty()) return std::nullopt;
  const QString ticks_file = QDir(folder).filePath(QString::fromLatin1(
      trace::kRecordedTicks.data(), static_cast<qsizetype>(trace::kRecordedTicks.size())));
  return replace_whole_file(ticks_file,
                            (ticks.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

}  // namespace zorvane::sim
