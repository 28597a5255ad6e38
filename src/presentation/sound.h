#pragma once

#include <QString>

namespace zorvane {

struct Machine;

// Asks for a cue of the `sounds` folder, only while the sound is "on".
void play_sound(Machine& m, const QString& file);

}  // namespace zorvane
