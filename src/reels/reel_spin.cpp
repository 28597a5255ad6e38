/*
 * Animates a reel's turn one timer tick at a time through anim_step. Steps 1–7 show frames; at
 * step 4 reel_speed 1 stops at once, while reel_speed 3 shows step-4 frames again until a draw of
 * 3 and then stops. Stopping shows frame 8, disables the reel's timer, plays its cue, rewinds
 * anim_step to 1 and hands over to match_reel or stop_reel.
 */
#include "reels/reel_spin.h"

#include <array>

#include "core/machine.h"
#include "features/holds.h"
#include "presentation/sound.h"
#include "reels/reel_stop.h"
#include "reels/spin_frames.h"

namespace zorvane {

namespace {

constexpr std::array<TimerId, 3> kSpinTimers{TimerId::reelspin1, TimerId::reelspin2,
                                             TimerId::reelspin3};

void show_frames(Machine& m, int first_reel, int step) {
  show_spin_frames(m, first_reel, step, true);
}

bool is_true(const QString& flag) {
  return flag == QLatin1String("true");
}

void stop_turning(Machine& m, int reel) {
  MachineState& s = m.state;
  show_frames(m, reel, 8);
  m.timers.disable(kSpinTimers[static_cast<std::size_t>(reel - 1)]);
  play_sound(m, reel_stop_sound(reel));
  s.anim_step = 1;
  if (is_true(s.like_it_due)) {
    // While dont_hold is "true" the flag stays up through reels 1 and 2, so every reel stops by
    // matching; otherwise the first stop clears it.
    if (reel == 3 || s.dont_hold == QLatin1String("false")) s.like_it_due = QStringLiteral("false");
    match_reel(m, reel);
  } else {
    stop_reel(m, reel);
  }
}

void reelspin_tick(Machine& m, int reel) {
  MachineState& s = m.state;
  // A held reel 1 skips the animation and goes straight to stop_reel1, which picks the next reel
  // to turn.
  if (reel == 1 && s.held1 != 0) {
    m.timers.disable(TimerId::reelspin1);
    s.anim_step = 1;
    stop_reel1(m);
    return;
  }
  const int step = s.anim_step;
  if ((step >= 1 && step <= 3) || (step >= 5 && step <= 7)) {
    show_frames(m, reel, step);
    ++s.anim_step;
  } else if (step == 4) {
    show_frames(m, reel, step);
    if (s.reel_speed == 1) {
      s.anim_step = 8;
      stop_turning(m, reel);
    } else if (s.reel_speed == 3) {
      // Turns on with the step-4 frames until the draw says stop.
      while (m.random.draw(3) != 3) show_frames(m, reel, step);
      s.anim_step = 8;
      stop_turning(m, reel);
    } else {
      ++s.anim_step;
    }
  } else if (step == 8) {
    stop_turning(m, reel);
  } else {
    ++s.anim_step;
  }
}

}  // namespace

void reelspin1_Timer(Machine& m) {
  reelspin_tick(m, 1);
}
void reelspin2_Timer(Machine& m) {
  reelspin_tick(m, 2);
}
void reelspin3_Timer(Machine& m) {
  reelspin_tick(m, 3);
}

}  // namespace zorvane
