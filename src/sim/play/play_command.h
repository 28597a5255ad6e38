#pragma once

#include <QStringList>
#include <atomic>
#include <functional>
#include <vector>

#include "sim/play/books/play_tally.h"
#include "sim/play/play_session.h"
#include "sim/play/work_units.h"

namespace zorvane::sim {

// The processes that share a run. Alone, a process plays every unit on its
// threads; under mpirun each rank plays its share and rank 0, which writes
// the report, gets every tally back in unit order.
struct PlayGroup {
  int rank = 0;
  int size = 1;
  // Plays this process's share on `jobs` threads; on rank 0 returns the
  // tallies of all units in order, elsewhere nothing. Throws StuckMachine
  // (on rank 0) when any machine of the run stopped taking games.
  std::function<std::vector<PlayTally>(const std::vector<UnitPlan>&, const PlaySetup&, int jobs,
                                       std::atomic<int64_t>* progress)>
      play;
};

PlayGroup this_process();

// `zorvane-sim play`: the arguments as the program got them, "play" first
// after the program's name. Exit codes: 0 done, 1 a machine stopped or a
// file could not be read or written, 2 a bad option (a report file that
// cannot be opened included, found before the first game).
int run_play(const QStringList& arguments, const PlayGroup& group = this_process());

}  // namespace zorvane::sim
