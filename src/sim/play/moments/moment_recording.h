#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "sim/play/moments/kept_moments.h"
#include "sim/play/play_session.h"
#include "sim/play/work_units.h"

namespace zorvane::sim {

// Writes the kept moment's recording into `folder`: the header lines, the
// machine as its game began, every input of the player to the start of the
// next paid game (the unit's end, or the rule broken), and the machine
// there. A moment kept without them is played again first, on a machine of
// its unit from the checkpoint before the game. Then replays the folder as
// `zorvane-sim replay` does. The reason when the game did not come back as
// kept, the folder could not be written or the recording does not replay.
std::optional<QString> write_moment(Moment moment, const KeptMoment& kept, const UnitPlan& plan,
                                    const PlaySetup& setup, const QStringList& header,
                                    const QString& folder, const QString& program_dir);

}  // namespace zorvane::sim
