#include "sim/mpi/mpi_group.h"

#include <mpi.h>

#include <QDataStream>
#include <QIODevice>
#include <QTextStream>
#include <cstdlib>

#include "sim/play/books/tally_bytes.h"
#include "sim/play/play_runner.h"

namespace zorvane::sim {

namespace {

// A rank's share of the work as bytes: its tallies in unit order, or why
// one of its machines stopped.
QByteArray pack(const std::vector<PlayTally>& tallies) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << true << static_cast<quint64>(tallies.size());
  for (const PlayTally& t : tallies) out << tally_to_bytes(t);
  return bytes;
}

QByteArray pack_failure(const QString& why) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << false << why;
  return bytes;
}

std::vector<PlayTally> unpack(const QByteArray& bytes) {
  QDataStream in(bytes);
  bool ok = false;
  in >> ok;
  if (!ok) {
    QString why;
    in >> why;
    throw StuckMachine(why.toStdString());
  }
  quint64 count = 0;
  in >> count;
  std::vector<PlayTally> tallies;
  for (quint64 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
    QByteArray one;
    in >> one;
    std::optional<PlayTally> t = tally_from_bytes(one);
    if (!t) break;
    tallies.push_back(std::move(*t));
  }
  if (tallies.size() != count) throw StuckMachine("a rank sent back a damaged tally");
  return tallies;
}

// Each rank says on standard error which machines it played, so a run can
// be seen to have really been shared out; the reports stay those of one
// process.
void tell_share(int rank, int size, const std::vector<UnitPlan>& mine,
                const std::vector<PlayTally>& tallies) {
  QStringList numbers;
  for (const UnitPlan& u : mine) numbers << QString::number(u.index);
  int64_t games = 0;
  for (const PlayTally& t : tallies) games += t.games;
  QTextStream(stderr)
      << QStringLiteral("zorvane-sim play: rank %1 of %2 played %3 %4 (%5), %6 games\n")
             .arg(rank)
             .arg(size)
             .arg(mine.size())
             .arg(mine.size() == 1 ? QStringLiteral("machine") : QStringLiteral("machines"))
             .arg(numbers.isEmpty() ? QStringLiteral("none") : numbers.join(QStringLiteral(", ")))
             .arg(games);
}

std::vector<PlayTally> play_my_share(int rank, int size, const std::vector<UnitPlan>& units,
                                     const PlaySetup& setup, int jobs,
                                     std::atomic<int64_t>* progress) {
  std::vector<UnitPlan> mine;
  for (const UnitPlan& u : units) {
    if (u.index % size == rank) mine.push_back(u);
  }
  QByteArray payload;
  try {
    const std::vector<PlayTally> played = play_units(mine, setup, jobs, progress);
    tell_share(rank, size, mine, played);
    payload = pack(played);
  } catch (const StuckMachine& e) {
    payload = pack_failure(QString::fromStdString(e.what()));
  }

  int length = static_cast<int>(payload.size());
  std::vector<int> lengths(static_cast<std::size_t>(size));
  MPI_Gather(&length, 1, MPI_INT, lengths.data(), 1, MPI_INT, 0, MPI_COMM_WORLD);
  std::vector<int> offsets(static_cast<std::size_t>(size));
  int total = 0;
  for (std::size_t r = 0; r < lengths.size(); ++r) {
    offsets[r] = total;
    total += lengths[r];
  }
  QByteArray all(rank == 0 ? total : 0, '\0');
  MPI_Gatherv(payload.data(), length, MPI_BYTE, all.data(), lengths.data(), offsets.data(),
              MPI_BYTE, 0, MPI_COMM_WORLD);
  if (rank != 0) return {};

  // Rank r played units r, r + size, r + 2 size, ...: deal them back.
  std::vector<PlayTally> tallies(units.size());
  for (int r = 0; r < size; ++r) {
    const std::vector<PlayTally> share =
        unpack(all.mid(offsets[static_cast<std::size_t>(r)], lengths[static_cast<std::size_t>(r)]));
    for (std::size_t k = 0; k < share.size(); ++k) {
      tallies[static_cast<std::size_t>(r) + k * static_cast<std::size_t>(size)] = share[k];
    }
  }
  return tallies;
}

}  // namespace

bool launched_by_mpirun() {
  return std::getenv("OMPI_COMM_WORLD_SIZE") != nullptr;
}

MpiSession::MpiSession(int* argc, char*** argv) {
  // The play runs on a thread of its own while the main thread draws the
  // progress bar; only that one thread ever calls MPI.
  int provided = 0;
  MPI_Init_thread(argc, argv, MPI_THREAD_SERIALIZED, &provided);
  MPI_Comm_rank(MPI_COMM_WORLD, &rank_);
  MPI_Comm_size(MPI_COMM_WORLD, &size_);
}

MpiSession::~MpiSession() {
  MPI_Finalize();
}

PlayGroup MpiSession::group() const {
  const int rank = rank_;
  const int size = size_;
  return {rank, size,
          [rank, size](const std::vector<UnitPlan>& units, const PlaySetup& setup, int jobs,
                       std::atomic<int64_t>* progress) {
            return play_my_share(rank, size, units, setup, jobs, progress);
          }};
}

}  // namespace zorvane::sim
