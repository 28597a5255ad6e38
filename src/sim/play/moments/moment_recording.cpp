#include "sim/play/moments/moment_recording.h"

#include <QDir>
#include <QFile>
#include <memory>
#include <variant>

#include "sim/play/moments/moment_confirmer.h"
#include "sim/replay.h"
#include "storage/whole_file_write.h"
#include "trace/recorder.h"

namespace zorvane::sim {

namespace {

using Confirmed = std::variant<KeptMoment, QString>;

// The kept moments of one game, each whole, or why not: played again
// together, once, from the checkpoint before the game, but for those that
// came whole.
std::vector<Confirmed> confirmed(const std::vector<MomentFolder>& folders, const UnitPlan& plan,
                                 const PlaySetup& setup) {
  std::vector<Confirmed> out(folders.size());
  std::vector<std::unique_ptr<MomentConfirmer>> looks;
  std::vector<PlayListener*> listeners;
  std::vector<std::size_t> looked_at;
  for (std::size_t k = 0; k < folders.size(); ++k) {
    const KeptMoment& kept = *folders[k].kept;
    if (kept.end) {
      out[k] = kept;
      continue;
    }
    looks.push_back(std::make_unique<MomentConfirmer>(folders[k].moment, kept));
    listeners.push_back(looks.back().get());
    looked_at.push_back(k);
  }
  if (looks.empty()) return out;
  const KeptMoment& first = *folders[looked_at.front()].kept;
  PlaySetup again = setup;
  again.keep = nullptr;
  again.start_from = &first.checkpoint;
  UnitPlan rest = plan;
  rest.games = plan.games - first.checkpoint_games;
  try {
    play_unit(rest, again, nullptr, listeners);
  } catch (const StuckMachine& e) {
    for (const std::size_t k : looked_at) out[k] = QString::fromStdString(e.what());
    return out;
  }
  for (std::size_t i = 0; i < looks.size(); ++i) {
    const MomentConfirmer& look = *looks[i];
    const std::size_t k = looked_at[i];
    if (const std::optional<QString> parted = look.parted()) {
      out[k] = *parted;
      continue;
    }
    KeptMoment whole = *folders[k].kept;
    whole.checkpoint = look.start();
    whole.inputs = look.inputs();
    whole.end = look.end();
    out[k] = std::move(whole);
  }
  return out;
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

// Writes the recording of the moment, taken whole, into `to.folder`, and its
// gave them when its script is the same, else as its own replay gives them.
// What it replayed, for the next moment of the game.
std::variant<Replayed, QString> write_recording(const MomentFolder& to, const KeptMoment& whole,
                                                const QString& program_dir,
                                                const std::optional<Replayed>& earlier) {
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
  const std::vector<Confirmed> looked = confirmed(folders, plan, setup);
  for (std::size_t k = 0; k < folders.size(); ++k) {
    if (const QString* parted = std::get_if<QString>(&looked[k])) {
      failed.emplace_back(*parted);
      continue;
    }
    std::variant<Replayed, QString> written =
        write_recording(folders[k], std::get<KeptMoment>(looked[k]), program_dir, earlier);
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
