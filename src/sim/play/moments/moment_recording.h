#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "sim/play/moments/kept_moments.h"
#include "sim/play/play_session.h"
#include "sim/play/work_units.h"

namespace zorvane::sim {

// One moment to write: what was kept of it, its recording's header and its
// folder.
struct MomentFolder {
  Moment moment;
  const KeptMoment* kept;
  QStringList header;
  QString folder;
};

// Writes the recordings of moments kept from one and the same game of
// `plan`'s machine, each into its folder: the header lines, the machine as
// its game began, every input of the player to the start of the next paid
// game (the unit's end, or the rule broken), and the machine there. A
// moment kept without them is played again first, on a machine of its unit
// from the checkpoint before the game. Then the folder is replayed as
// `zorvane-sim replay` does. In order, the reason for each moment that did
// not come back as kept, could not be written or does not replay. A recording that differs from the
// first only in its header is not replayed again: a replay skips the header, so it would tick
// exactly as the first did (the replays are most of --keep's time).
std::vector<std::optional<QString>> write_moments(const std::vector<MomentFolder>& folders,
                                                  const UnitPlan& plan, const PlaySetup& setup,
                                                  const QString& program_dir);

}  // namespace zorvane::sim
