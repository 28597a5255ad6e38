#pragma once

#include <QString>
#include <QStringList>

namespace zorvane {

// Whether a file name is one the atomic writer gives a save in progress:
// game.dat or hscore.dat, a dot, and six letters or digits.
bool is_save_temporary(const QString& name);

// Removes the temporaries a save left behind when the program was killed
// before it could finish. Only for a folder whose lock this copy holds, so
// no running save loses its file. Returns what could not be removed, with
// the reason.
QStringList remove_save_temporaries(const QString& folder);

}  // namespace zorvane
