/*
 * Turns a PlayTally into bytes and back with QDataStream: a magic number, every counter, every
 * batch series with its length, then the path points. Writer and reader walk the same each_count
 * and each_series order, so a field added to one walk sits at the same place for both.
 */
#include "sim/play/books/tally_bytes.h"

#include <QDataStream>
#include <QIODevice>

namespace zorvane::sim {

namespace {

// Every counter of a tally, in one fixed order, for writing and reading
// alike.
template <typename Tally, typename Visit>
void each_count(Tally& t, Visit visit) {
  // The order of this list is the order of the counters in the bytes.
  for (auto* n : {&t.games,
                  &t.hits,
                  &t.staked_pence,
                  &t.paid_pence,
                  &t.play_ms,
                  &t.holds_offered,
                  &t.holds_taken,
                  &t.dont_hold_any,
                  &t.let_em_spin,
                  &t.like_it_spins,
                  &t.like_it_wins,
                  &t.bad_holds,
                  &t.jackpot_repeats.yes,
                  &t.jackpot_repeats.no,
                  &t.streak_repeats.yes,
                  &t.streak_repeats.no,
                  &t.transfers,
                  &t.new_games,
                  &t.messages,
                  &t.questions}) {
    visit(*n);
  }
  for (auto& n : t.line_wins) visit(n);
  for (auto& n : t.streak_prizes) visit(n);
  for (auto& k : t.nudges) {
    visit(k.awards);
    visit(k.nudges);
    visit(k.wins);
  }
  for (auto& k : t.streaks) {
    visit(k.streaks);
    visit(k.spins);
    visit(k.total_pence);
  }
  for (auto& w : t.ways) {
    for (auto& n : w.paid_pence) visit(n);
  }
}

// Every series of batch percentages, in one fixed order.
template <typename Tally, typename Visit>
void each_series(Tally& t, Visit visit) {
  visit(t.batch_percents);
  for (auto& w : t.ways) {
    for (auto& series : w.batch_percents) visit(series);
  }
}

constexpr quint32 kMagic = 0x5a564c54;  // "ZVLT"

}  // namespace

QByteArray tally_to_bytes(const PlayTally& tally) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // Both sides fix the same stream version so integers and doubles are laid out alike.
  out.setVersion(QDataStream::Qt_6_4);
  out << kMagic;
  // each_count hands out non-const references so the reader can fill them; the writer walks a copy
  // to use that same walk.
  PlayTally copy = tally;
  each_count(copy, [&out](int64_t& n) { out << static_cast<qint64>(n); });
  each_series(tally, [&out](const std::vector<double>& series) {
    out << static_cast<quint64>(series.size());
    for (double b : series) out << b;
  });
  out << static_cast<quint64>(tally.path.size());
  for (const PathPoint& p : tally.path) {
    out << static_cast<qint64>(p.games) << static_cast<qint64>(p.staked_pence)
        << static_cast<qint64>(p.paid_pence) << p.drift << p.streak_pot << p.actual_percent;
  }
  return bytes;
}

std::optional<PlayTally> tally_from_bytes(const QByteArray& bytes) {
  QDataStream in(bytes);
  in.setVersion(QDataStream::Qt_6_4);
  quint32 magic = 0;
  in >> magic;
  if (magic != kMagic) return std::nullopt;
  PlayTally t;
  // Failed reads are not checked here: the stream keeps its failed status, so the series step or
  // the last check turns a short stream into nothing.
  each_count(t, [&in](int64_t& n) {
    qint64 v = 0;
    in >> v;
    n = v;
  });
  bool whole = true;
  each_series(t, [&](std::vector<double>& series) {
    // Once one series has failed, the ones after it are skipped.
    if (!whole) return;
    quint64 batches = 0;
    in >> batches;
    // Each stored double takes 8 bytes, so a genuine length never exceeds the byte count; a larger
    // one is refused before resize allocates for it.
    if (in.status() != QDataStream::Ok || batches > static_cast<quint64>(bytes.size())) {
      whole = false;
      return;
    }
    series.resize(batches);
    for (double& b : series) in >> b;
  });
  if (!whole) return std::nullopt;
  quint64 points = 0;
  in >> points;
  if (in.status() != QDataStream::Ok || points > static_cast<quint64>(bytes.size())) {
    return std::nullopt;
  }
  t.path.resize(points);
  for (PathPoint& p : t.path) {
    qint64 games = 0;
    qint64 staked = 0;
    qint64 paid = 0;
    in >> games >> staked >> paid >> p.drift >> p.streak_pot >> p.actual_percent;
    p.games = games;
    p.staked_pence = staked;
    p.paid_pence = paid;
  }
  // A read past the end, or bytes left over after the path, means the bytes were not exactly one
  // tally.
  if (in.status() != QDataStream::Ok || !in.atEnd()) return std::nullopt;
  return t;
}

}  // namespace zorvane::sim
