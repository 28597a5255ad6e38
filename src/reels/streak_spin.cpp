/*
 * Animates the streak spin. Each reel runs on its own timer, shows its part of the prize line
 * fixed by streak_pick, and then starts the next reel's timer. Reel 3 sets and announces the prize
 * and starts the cash_win timer. All three timers share the anim_step counter, which is set back
 * to 1 as each reel stops so the next reel starts at step 1.
 */
#include "reels/streak_spin.h"

#include <array>

#include "core/machine.h"
#include "money/cash_ladder.h"
#include "money/game_announcements.h"
#include "money/pay_table.h"
#include "presentation/sound.h"
#include "reels/reel_strip.h"
#include "reels/spin_frames.h"

namespace zorvane {

namespace {

constexpr std::array<TimerId, 3> kStreakSpinTimers{TimerId::spinreel1, TimerId::spinreel2,
                                                   TimerId::spinreel3};

// The ladder position the streak drew, or 0 when the pick is off the ladder.
int drawn_rung(const Machine& m) {
  const int pick = m.state.streak_pick;
  return pick >= 1 && pick <= kLadderRungs ? pick : 0;
}

// Only the picture and the win-line symbol change: the position and the
// streak lamp stay as the reel had them.
void show_streak_face(Machine& m, int reel) {
  if (const int rung = drawn_rung(m); rung != 0) {
    const StreakFace& face =
        kStreakLines[static_cast<std::size_t>(rung - 1)][static_cast<std::size_t>(reel - 1)];
    show(m, reel_control(reel), face.picture);
    line_symbol(m, reel) = latin1(face.symbol);
  }
}

void streak_reel(Machine& m, int reel) {
  if (reel == 1) {
    streak_reel1(m);
  } else if (reel == 2) {
    streak_reel2(m);
  } else {
    streak_reel3(m);
  }
}

void spinreel_tick(Machine& m, int reel) {
  MachineState& s = m.state;
  const int step = s.anim_step;
  // Only the middle timer passes held reels over.
  const bool skip_held = reel == 2;
  if (step >= 1 && step <= 8) {
    show_spin_frames(m, reel, step, skip_held);
    if (step == 4) {
      // At step 4 the spin may be cut short: always at speed 1, and at speed 3 when draw(3)
      // returns 3. Setting 8 and then incrementing takes the next tick straight to step 9, the
      // stop.
      const bool fast = s.reel_speed == 1 || (s.reel_speed == 3 && m.random.draw(3) == 3);
      if (fast) s.anim_step = 8;
    }
    ++s.anim_step;
  } else if (step == 9) {
    // The reel's own timer is turned off before streak_reel starts the next one, so only one tick
    // handler runs against anim_step.
    m.timers.disable(kStreakSpinTimers[static_cast<std::size_t>(reel - 1)]);
    play_sound(m, reel_stop_sound(reel));
    s.anim_step = 1;
    streak_reel(m, reel);
  } else {
    // A step outside 1 to 9 only advances the counter and shows nothing.
    ++s.anim_step;
  }
}

}  // namespace

void spinreel1_Timer(Machine& m) {
  spinreel_tick(m, 1);
}
void spinreel2_Timer(Machine& m) {
  spinreel_tick(m, 2);
}
void spinreel3_Timer(Machine& m) {
  spinreel_tick(m, 3);
}

void streak_reel1(Machine& m) {
  show_streak_face(m, 1);
  m.timers.enable(TimerId::spinreel2);
}

void streak_reel2(Machine& m) {
  show_streak_face(m, 2);
  m.timers.enable(TimerId::spinreel3);
}

void streak_reel3(Machine& m) {
  MachineState& s = m.state;
  show_streak_face(m, 3);
  // A pick off the ladder leaves win_amount as it was, and last_win and streak_total take that
  // value.
  if (const int rung = drawn_rung(m); rung != 0) s.win_amount = ladder_prize(rung);
  s.last_win = s.win_amount;
  darken_cash_lamps(m);
  // streak_total gathers the prize of every streak spin in the streak.
  s.streak_total += s.win_amount;
  announce_prize(m, PrizeSource::streak, s.last_win);
  m.timers.enable(TimerId::cash_win);
}

}  // namespace zorvane
