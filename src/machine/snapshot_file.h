#pragma once

#include <QString>
#include <variant>

#include "core/machine_snapshot.h"

namespace zorvane {

// Reads a snapshot file for a machine to take its place: besides its form,
// every counter must be one the rules can run from, since a snapshot may
// come from anywhere (a recording someone passed on) and a step counter
// far outside its range would send a handler past the end of its table.
std::variant<MachineImage, QString> load_snapshot(const QString& path);

}  // namespace zorvane
