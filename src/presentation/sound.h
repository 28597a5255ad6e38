#pragma once

#include <QString>

namespace zorvane {

struct Machine;

// Asks for a cue of the `sounds` folder, only while the sound is "on".
void play_sound(Machine& m, const QString& file);

// The cues of reel 1, 2 or 3 coming to rest and being held, by name, so the
// many stops of a long run build no text.
QString reel_stop_sound(int reel);
QString hold_sound(int reel);

}  // namespace zorvane
