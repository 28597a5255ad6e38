#include "sim/play/moments/moment_recording.h"

#include <QDir>
#include <QFile>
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

QString file_in(const QString& folder, std::string_view name) {
  return QDir(folder).filePath(
      QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

// A written recording's script past its header, as a replay reads it.
std::optional<QByteArray> script_past_header(const QString& folder, const QStringList& header) {
  QFile file(file_in(folder, trace::kRecordingScript));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray script = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  qsizetype at = 0;
  for (qsizetype line = 0; line < header.size(); ++line) {
    at = script.indexOf('\n', at);
    if (at < 0) return std::nullopt;
    ++at;
  }
  return script.mid(at);
}

// A recording replayed: its script past the header and the ticks it gave.
struct Replayed {
  QByteArray script;
  QStringList ticks;
};

// Writes the moment's recording into `folder`, and its ticks as `earlier`
// gave them when its script is the same, else as its own replay gives them.
// What it replayed, for the next moment of the game.
std::variant<Replayed, QString> write_recording(const MomentFolder& to, const UnitPlan& plan,
                                                const PlaySetup& setup, const QString& program_dir,
                                                const std::optional<Replayed>& earlier) {
  std::variant<KeptMoment, QString> looked = confirmed(to.moment, *to.kept, plan, setup);
  if (const QString* parted = std::get_if<QString>(&looked)) return *parted;
  const KeptMoment& whole = std::get<KeptMoment>(looked);
  trace::Recorder recorder(whole.checkpoint, to.header, false);
  for (const LoggedInput& logged : whole.inputs) {
    for (int64_t q = 0; q < logged.questions; ++q) recorder.answered(false);
    recorder.input(logged.ms, logged.input);
  }
  if (const std::optional<QString> failed = recorder.finish(*whole.end, to.folder)) return *failed;
  Replayed replayed;
  if (earlier) {
    const std::optional<QByteArray> script = script_past_header(to.folder, to.header);
    if (!script) return QStringLiteral("cannot read back the recording in %1").arg(to.folder);
    replayed.script = *script;
  }
  if (earlier && replayed.script == earlier->script) {
    replayed.ticks = earlier->ticks;
  } else {
    // The end the replay must reach is the one this run reached; its ticks
    // are kept so that a later replay names the first one that differs.
    const ReplayOutcome outcome = replay_recording(to.folder, program_dir, &replayed.ticks);
    if (outcome.code != 0) {
      return QStringLiteral("the recording in %1 does not replay: %2")
          .arg(to.folder, outcome.message);
    }
    if (!earlier) {
      const std::optional<QByteArray> script = script_past_header(to.folder, to.header);
      if (!script) return QStringLiteral("cannot read back the recording in %1").arg(to.folder);
      replayed.script = *script;
    }
  }
  if (replayed.ticks.isEmpty()) return replayed;
  if (const std::optional<QString> failed = replace_whole_file(
          file_in(to.folder, trace::kRecordedTicks),
          (replayed.ticks.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8())) {
    return *failed;
  }
  return replayed;
}

}  // namespace

std::vector<std::optional<QString>> write_moments(const std::vector<MomentFolder>& folders,
                                                  const UnitPlan& plan, const PlaySetup& setup,
                                                  const QString& program_dir) {
  std::vector<std::optional<QString>> failed;
  std::optional<Replayed> earlier;
  for (const MomentFolder& to : folders) {
    std::variant<Replayed, QString> written =
        write_recording(to, plan, setup, program_dir, earlier);
    if (QString* why = std::get_if<QString>(&written)) {
      failed.emplace_back(std::move(*why));
    } else {
      failed.emplace_back();
      if (!earlier) earlier = std::move(std::get<Replayed>(written));
    }
  }
  return failed;
}

}  // namespace zorvane::sim
