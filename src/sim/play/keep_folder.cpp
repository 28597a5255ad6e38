/*
 * Writes a recording folder for each kept moment and a moments.txt list, after clearing any old
 * recording of a moment this run did not keep. The first failure is returned at once, and
 * moments.txt is then left as it was.
 */
#include "sim/play/keep_folder.h"

#include <QDir>
#include <QFileInfo>

#include "core/whole_file_write.h"
#include "sim/play/moment_recording.h"
#include "trace/recorder.h"

namespace zorvane::sim {

namespace {

QString text(std::string_view s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

QString where(const KeptMoment& kept) {
  return QStringLiteral("machine %1, seed %2, game %3")
      .arg(kept.unit)
      .arg(kept.seed)
      .arg(kept.game);
}

// A broken rule's figure is its message; any other moment shows its number followed by the kind's
// unit.
QString figure(const MomentKind& kind, const KeptMoment& kept) {
  if (kind.moment == Moment::broken_rule) return kept.rule;
  return QStringLiteral("%1 %2").arg(kept.figure).arg(text(kind.figure_unit));
}

// A folder this program wrote for a moment it keeps no longer.
std::optional<QString> clear_old(const QString& folder) {
  const QDir dir(folder);
  // Only a folder holding the recording script counts as one this program wrote; any other folder,
  // or none, is left alone.
  if (!QFileInfo::exists(dir.filePath(text(kRecordingScript)))) return std::nullopt;
  if (QDir(folder).removeRecursively()) return std::nullopt;
  return QStringLiteral("cannot remove the old recording %1").arg(folder);
}

}  // namespace

std::optional<QString> keep_moments(const KeepRun& run, const KeptMoments& kept,
                                    std::span<const Moment> moments) {
  const QDir dir(run.dir);
  const QString command =
      QStringLiteral("zorvane-sim play --strategy %1 --seed %2").arg(run.strategy).arg(run.seed);
  QStringList listed{QStringLiteral("# %1: the moments kept").arg(command)};
  for (const Moment moment : moments) {
    const MomentKind& kind = moment_kind(moment);
    const QString folder = dir.filePath(text(kind.folder));
    const std::optional<KeptMoment>& best = kept.best(moment);
    if (!best) {
      // A moment with nothing kept has its old recording cleared, so the list and the folders
      // agree.
      if (const std::optional<QString> failed = clear_old(folder)) return failed;
      listed << QStringLiteral("%1: none").arg(text(kind.folder));
      continue;
    }
    const QStringList header{
        QStringLiteral("%1: %2, %3").arg(command, text(kind.title), figure(kind, *best)),
        where(*best)};
    // at() throws when the kept unit index is outside the run's plans.
    const UnitPlan& plan = run.units.at(static_cast<std::size_t>(best->unit));
    if (const std::optional<QString> failed =
            write_moment(moment, *best, plan, run.setup, header, folder, QString())) {
      return QStringLiteral("cannot keep %1: %2").arg(text(kind.title), *failed);
    }
    listed
        << QStringLiteral("%1: %2; %3").arg(text(kind.folder), figure(kind, *best), where(*best));
  }
  // moments.txt is rewritten whole: a header line, then one line per moment, ending in a newline.
  return replace_whole_file(dir.filePath(QStringLiteral("moments.txt")),
                            (listed.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

}  // namespace zorvane::sim
