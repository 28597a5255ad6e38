#include "ui/playback_random.h"

namespace zorvane::ui {

int PlaybackRandom::draw(int n) {
  try {
    return queued_.draw(n);
  } catch (const NoDrawQueued&) {
    if (fault_) fault_(QStringLiteral("the machine took a draw the recording does not hold"));
  } catch (const DrawOutOfRange& e) {
    if (fault_) fault_(QString::fromStdString(e.what()));
  }
  return 1;
}

// A recording's draws all come from its script: no generator stands behind
// them, whatever the snapshot says.
bool PlaybackRandom::restore_random_state(const RandomState& state) {
  if (state.generator) return false;
  return queued_.restore_random_state(state);
}

}  // namespace zorvane::ui
