#include "ui/recording/playback_random.h"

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

// A game recorded in the window holds every draw in its script and starts
// with no generator; a moment the simulator kept starts with the generator
// its machine had, which then gives the draws as it gave them there.
bool PlaybackRandom::restore_random_state(const RandomState& state) {
  return queued_.restore_random_state(state);
}

}  // namespace zorvane::ui
