#include "reels/game_start.h"

#include <algorithm>

#include "core/fresh_books.h"
#include "core/machine.h"
#include "features/holds.h"
#include "features/streak_grid.h"
#include "money/actual_percent.h"
#include "money/credit_line.h"
#include "money/game_announcements.h"
#include "presentation/sound.h"
#include "reels/reel_strip.h"

namespace zorvane {

namespace {

// A paid game's stake, taken into the books as it starts.
constexpr float kStake = 0.25F;

bool is_true(const QString& flag) {
  return flag == QLatin1String("true");
}

void apply_pair_hold_rule(Machine& m) {
  const int count = held_count(m);
  if (count == 3 || (count <= 1 && m.state.pair_holds > 0)) m.state.pair_holds = 0;
}

void start_like_it_spin(Machine& m) {
  MachineState& s = m.state;
  announce_free_spin_started(m);
  for (TimerId typed : {TimerId::dontholdany, TimerId::letemspin}) {
    m.timers.disable(typed);
    m.timers.set_interval(typed, 10);
  }
  s.message_step = 0;
  s.hold_enabled = 0;
  play_sound(m, QStringLiteral("like-it.wav"));
  m.timers.enable(TimerId::ilikeit);
  s.spin_in_step = 1;
  m.timers.enable(TimerId::start_spin_in);
}

void start_paid_game(Machine& m) {
  MachineState& s = m.state;
  announce_game_started(m, kStake);
  s.bad_hold = QStringLiteral("false");
  s.dont_hold = QStringLiteral("false");
  clear_streak_grid(m);
  play_sound(m, QStringLiteral("start.wav"));
  s.like_it_due = QStringLiteral("false");
  show_credit_line(m);
  // A count left fractional by jackpot repeats still buys its last game
  // when more than 0.1 is left; the game takes what is left, never more.
  s.credits = std::max(s.credits - 1, 0.0F);
  s.money_in += kStake;
  show_credit_line(m);
  s.streak_pot += 0.04F;
  s.drift += 0.16F;
  s.house_share += 0.05F;
  if (s.hopper >= kHopperFull) {
    s.cashbox += kStake;
  } else {
    s.hopper += kStake;
  }
  m.timers.enable(TimerId::reelspin1);
}

// Copying reel `from` to reel `to` moves the win-line symbol and the streak
// lamp; the picture follows when the reel stops.
void copy_reel(Machine& m, int from, int to) {
  line_symbol(m, to) = line_symbol(m, from);
  streak_lamp(m, to) = streak_lamp(m, from);
}

bool pair(Machine& m, int a, int b) {
  return is_like(line_symbol(m, a), line_symbol(m, b));
}

}  // namespace

void press_start(Machine& m) {
  if (m.timers.is_enabled(TimerId::skill_nudges)) {
    m.timers.disable(TimerId::skill_nudges);
    for (int reel = 1; reel <= 3; ++reel) show(m, hold_control(reel), Image::holdpicdark);
  } else if (m.timers.is_enabled(TimerId::pseudo_nudges)) {
    m.timers.disable(TimerId::pseudo_nudges);
    m.state.nudges = static_cast<int16_t>(m.random.draw(5));
    for (int reel = 1; reel <= 3; ++reel) show(m, hold_control(reel), Image::holdpiclight);
  } else {
    start_game(m);
    return;
  }
  for (int reel = 1; reel <= 3; ++reel) set_enabled(m, hold_control(reel), true);
  // The counting-on keeps start dark from its first tick, 350 ms away; a
  // second press before then would start a paid game on top of the nudges.
  set_enabled(m, Control::start, false);
  announce_nudges_awarded(m);
  m.timers.enable(TimerId::addnudges);
}

void start_game(Machine& m) {
  MachineState& s = m.state;
  set_enabled(m, Control::start, false);
  show(m, Control::start, Image::startpiclight);
  apply_pair_hold_rule(m);
  s.streak_kind.clear();
  s.win_kind.clear();
  update_actual_percent(m);
  if (s.credits <= 0.1F) return;
  if (is_true(s.like_it_due)) {
    start_like_it_spin(m);
  } else {
    start_paid_game(m);
  }
}

void start_spin_in_Timer(Machine& m) {
  MachineState& s = m.state;
  if (s.spin_in_step == 12) {
    s.spin_in_step = 1;
    m.timers.disable(TimerId::start_spin_in);
    spin_pair(m);
  } else {
    ++s.spin_in_step;
  }
}

void spin_pair(Machine& m) {
  MachineState& s = m.state;
  if (is_true(s.dont_hold)) {
    s.held1 = 0;
    s.held2 = 0;
    s.held3 = 0;
    bool paired = true;
    if (pair(m, 2, 3)) {
      copy_reel(m, 2, 1);
    } else if (pair(m, 1, 3)) {
      copy_reel(m, 1, 2);
    } else if (pair(m, 1, 2)) {
      copy_reel(m, 1, 3);
    } else {
      paired = false;
    }
    if (paired) {
      m.timers.enable(TimerId::reelspin1);
      return;
    }
  }
  if (pair(m, 2, 3) && s.held1 == 0) {
    copy_reel(m, 2, 1);
    m.timers.enable(TimerId::reelspin1);
  } else if (pair(m, 1, 3) && s.held2 == 0) {
    copy_reel(m, 1, 2);
    m.timers.enable(TimerId::reelspin2);
  } else if (pair(m, 1, 2) && s.held3 == 0) {
    copy_reel(m, 1, 3);
    m.timers.enable(TimerId::reelspin3);
  } else {
    // Nothing can be completed, so no reel turns and no evaluation follows;
    // without this the start button, dark since the press, would never come
    // back and the machine would be stuck.
    s.like_it_due = QStringLiteral("false");
    s.dont_hold = QStringLiteral("false");
    set_enabled(m, Control::start, true);
  }
}

}  // namespace zorvane
