#include "presentation/sound.h"

#include "core/machine.h"

namespace zorvane {

void play_sound(Machine& m, const QString& file) {
  if (m.state.sound_setting != QLatin1String("on")) return;
  m.out.play_sound(file, m.config.program_dir + QLatin1String("/sounds/") + file);
}

}  // namespace zorvane
