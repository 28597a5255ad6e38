#include "sim/play/moments/keep_folder.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <future>
#include <vector>

#include "sim/play/moments/moment_recording.h"
#include "storage/whole_file_write.h"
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

QString figure(const MomentKind& kind, const KeptMoment& kept) {
  if (kind.moment == Moment::broken_rule) return kept.rule;
  return QStringLiteral("%1 %2").arg(kept.figure).arg(text(kind.figure_unit));
}

bool is_there(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

// Why the folder of an earlier moment cannot be replaced: it is not a
// folder, or it holds something no recording wrote.
std::optional<QString> foreign_in(const QString& folder) {
  const QFileInfo info(folder);
  if (info.isSymLink() || !info.isDir()) {
    return QStringLiteral("%1 is not a moment's folder and is left as it is").arg(folder);
  }
  const QStringList ours = trace::recording_file_names();
  const QDir dir(folder);
  for (const QString& name :
       dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    if (!ours.contains(name) || !QFileInfo(dir.filePath(name)).isFile()) {
      return QStringLiteral("%1 holds %2, which no run wrote, and is left as it is")
          .arg(folder, name);
    }
  }
  return std::nullopt;
}

// A new hidden folder beside `folder` to write its files into, under a name
// nothing in the folder has taken; the system's reason when none can be
// made.
struct Staging {
  QString path;
  QString error;
};

Staging make_staging(const QString& folder) {
  const QFileInfo info(folder);
  for (int n = 1; n <= 1000; ++n) {
    const QString path =
        info.dir().filePath(QStringLiteral(".%1.new-%2").arg(info.fileName()).arg(n));
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0) return {path, {}};
    if (errno != EEXIST) {
      return {{},
              QStringLiteral("cannot make the folder %1: %2").arg(path, qt_error_string(errno))};
    }
  }
  return {{}, QStringLiteral("every name for a new folder beside %1 is taken").arg(folder)};
}

}  // namespace

std::variant<trace::DiscRoom, QString> prepare_keep_folder(const QString& dir, bool replace) {
  if (!QDir().mkpath(dir)) return QStringLiteral("cannot make the folder %1").arg(dir);
  const QDir folder(dir);
  const QString list = folder.filePath(text(kMomentsList));
  QStringList earlier;
  if (is_there(list)) earlier << text(kMomentsList);
  for (const MomentKind& kind : kMomentKinds) {
    if (is_there(folder.filePath(text(kind.folder)))) earlier << text(kind.folder);
  }
  if (!earlier.isEmpty() && !replace) {
    return QStringLiteral(
               "%1 already holds the moments of an earlier run (%2); keep into another folder, "
               "or add --replace to replace them")
        .arg(dir, earlier.join(QStringLiteral(", ")));
  }
  for (const QString& name : earlier) {
    if (name == text(kMomentsList)) continue;
    if (const std::optional<QString> foreign = foreign_in(folder.filePath(name))) return *foreign;
  }
  // Real bytes, synced: an empty file fits on a full disc, and permissions
  // alone do not tell of a read-only mount.
  std::variant<trace::DiscRoom, QString> room = trace::hold_disc_room(dir, trace::kRecordingRoom);
  if (const QString* why = std::get_if<QString>(&room)) {
    return QStringLiteral("the moments cannot be written into %1: %2").arg(dir, *why);
  }
  // The list first, so that it never names a moment that is gone.
  for (const QString& name : earlier) {
    const QString path = folder.filePath(name);
    if (name == text(kMomentsList)) {
      QFile listed(path);
      if (!listed.remove()) {
        return QStringLiteral("cannot remove %1: %2").arg(path, listed.errorString());
      }
      continue;
    }
    if (const std::optional<QString> failed = trace::remove_recording(path)) return *failed;
    if (!folder.rmdir(name)) return QStringLiteral("cannot remove the folder %1").arg(path);
  }
  return room;
}

std::optional<QString> keep_moments(const KeepRun& run, const KeptMoments& kept,
                                    std::span<const Moment> moments) {
  const QDir dir(run.dir);
  const QString command =
      QStringLiteral("zorvane-sim play --strategy %1 --seed %2").arg(run.strategy).arg(run.seed);
  QStringList listed{QStringLiteral("# %1: the moments kept").arg(command)};
  const auto write_list = [&] {
    return replace_whole_file(dir.filePath(text(kMomentsList)),
                              (listed.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
  };
  const auto cannot_keep = [](const MomentKind& kind, const QString& why) {
    return QStringLiteral("cannot keep %1: %2").arg(text(kind.title), why);
  };
  // Each moment is played, recorded and replayed in a staging folder of its
  // own, apart from the others: on more than one thread they are written
  // side by side (the replays are most of --keep's time), and then named
  // and listed one by one in their order, as on one thread. Moments of one
  // game are written together, so that its recording is replayed once.
  using Written = std::vector<std::optional<QString>>;
  struct Writing {
    Moment moment;
    QString staging;
    std::shared_future<Written> failed;
    std::size_t in_game = 0;
  };
  std::vector<Writing> writings;
  std::vector<std::vector<MomentFolder>> games;
  std::vector<std::size_t> game_of;
  std::optional<QString> stopped;
  for (const Moment moment : moments) {
    const MomentKind& kind = moment_kind(moment);
    const QString folder = dir.filePath(text(kind.folder));
    const std::optional<KeptMoment>& best = kept.best(moment);
    if (!best) {
      writings.push_back({moment, {}, {}});
      game_of.push_back(0);
      continue;
    }
    if (is_there(folder)) {
      stopped = cannot_keep(kind, QStringLiteral("%1 is in the way").arg(folder));
      break;
    }
    const Staging staging = make_staging(folder);
    if (!staging.error.isEmpty()) {
      stopped = cannot_keep(kind, staging.error);
      break;
    }
    QStringList header{
        QStringLiteral("%1: %2, %3").arg(command, text(kind.title), figure(kind, *best)),
        where(*best)};
    const auto same_game = std::find_if(games.begin(), games.end(), [&best](const auto& game) {
      const KeptMoment& other = *game.front().kept;
      return other.unit == best->unit && other.game == best->game &&
             other.checkpoint_games == best->checkpoint_games;
    });
    const auto game = static_cast<std::size_t>(same_game - games.begin());
    if (game == games.size()) games.emplace_back();
    writings.push_back({moment, staging.path, {}, games[game].size()});
    game_of.push_back(game);
    games[game].push_back({moment, &*best, std::move(header), staging.path});
  }
  const std::launch launch = run.jobs > 1 ? std::launch::async : std::launch::deferred;
  std::vector<std::shared_future<Written>> written;
  for (const std::vector<MomentFolder>& game : games) {
    const UnitPlan& plan = run.units.at(static_cast<std::size_t>(game.front().kept->unit));
    written.push_back(std::async(launch, [&game, &plan, &run] {
                        return write_moments(game, plan, run.setup, QString());
                      }).share());
  }
  for (std::size_t at = 0; at < writings.size(); ++at) {
    if (!writings[at].staging.isEmpty()) writings[at].failed = written[game_of[at]];
  }
  // The moments after one that cannot be kept are not kept either: only
  // what this run wrote is in their staging folders.
  const auto abandon_after = [&writings](std::size_t at) {
    for (std::size_t later = at + 1; later < writings.size(); ++later) {
      Writing& w = writings[later];
      if (!w.failed.valid()) continue;
      if (w.failed.wait_for(std::chrono::seconds(0)) != std::future_status::deferred) {
        w.failed.wait();
      }
      QDir(w.staging).removeRecursively();
    }
  };
  for (std::size_t at = 0; at < writings.size(); ++at) {
    Writing& w = writings[at];
    const MomentKind& kind = moment_kind(w.moment);
    const std::optional<KeptMoment>& best = kept.best(w.moment);
    if (!best) {
      listed << QStringLiteral("%1: none").arg(text(kind.folder));
      continue;
    }
    const QString folder = dir.filePath(text(kind.folder));
    std::optional<QString> failed;
    try {
      failed = w.failed.get()[w.in_game];
    } catch (...) {
      abandon_after(at);
      throw;
    }
    if (!failed && ::rename(QFile::encodeName(w.staging).constData(),
                            QFile::encodeName(folder).constData()) != 0) {
      failed = QStringLiteral("cannot rename %1 to %2: %3")
                   .arg(w.staging, folder, qt_error_string(errno));
    }
    if (failed) {
      // Only what this run wrote is in it.
      QDir(w.staging).removeRecursively();
      abandon_after(at);
      return cannot_keep(kind, *failed);
    }
    listed
        << QStringLiteral("%1: %2; %3").arg(text(kind.folder), figure(kind, *best), where(*best));
    if (const std::optional<QString> list_failed = write_list()) {
      abandon_after(at);
      return list_failed;
    }
  }
  if (stopped) return stopped;
  return write_list();
}

}  // namespace zorvane::sim
