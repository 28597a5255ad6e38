/*
 * Passes sound requests on only under the "on" setting, and names each reel's cue files; any reel
 * number but 1 or 2 gets reel 3's cue.
 */
#include "presentation/sound.h"

#include "core/machine.h"

namespace zorvane {

void play_sound(Machine& m, const QString& file) {
  // Any other setting, an empty one included, mutes.
  if (m.state.sound_setting != QLatin1String("on")) return;
  m.out.play_sound(file);
}

QString reel_stop_sound(int reel) {
  switch (reel) {
    case 1:
      return QStringLiteral("reelstop1.wav");
    case 2:
      return QStringLiteral("reelstop2.wav");
    default:
      return QStringLiteral("reelstop3.wav");
  }
}

QString hold_sound(int reel) {
  switch (reel) {
    case 1:
      return QStringLiteral("hold1.wav");
    case 2:
      return QStringLiteral("hold2.wav");
    default:
      return QStringLiteral("hold3.wav");
  }
}

}  // namespace zorvane
