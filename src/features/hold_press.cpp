/*
 * Handles the hold buttons and the hold features around them. A press either turns into a bad hold
 * while the "don't hold" or "bad hold" flag is set, spends a nudge on that reel, or holds the reel
 * when holds are enabled and then counts held like pairs. Three such pairs award the let-em-spin
 * free spin. Cancelling clears the holds, backs off one counted pair, and turns a pending bad hold
 * into the don't-hold-any award. After nudges, a random draw and the payout percentage decide
 * whether holds are offered.
 */
#include "features/hold_press.h"

#include "core/machine.h"
#include "features/holds.h"
#include "features/nudges.h"
#include "money/credit_line.h"
#include "money/game_announcements.h"
#include "presentation/display.h"
#include "presentation/message_animations.h"
#include "presentation/sound.h"
#include "reels/reel_strip.h"

namespace zorvane {

namespace {

const QLatin1String kTrue("true");

void hold_reel(Machine& m, int reel) {
  // A held reel is marked -1 and a free one 0, as the checks in this file test.
  held(m, reel) = -1;
  show(m, hold_control(reel), Image::holdpiclight);
}

void show_bad_hold(Machine& m) {
  m.state.display_text = QStringLiteral("     *** BAD HOLD ***");
  refresh_display(m);
  play_sound(m, QStringLiteral("badhold.wav"));
  announce_bad_hold(m);
}

bool alike(Machine& m, int a, int b) {
  return is_like(line_symbol(m, a), line_symbol(m, b));
}

// Exactly reels a and b held, and they show like symbols.
bool like_pair_held(Machine& m, int a, int b, int other) {
  return held(m, a) != 0 && held(m, b) != 0 && held(m, other) == 0 && alike(m, a, b);
}

}  // namespace

void press_hold(Machine& m, int reel) {
  MachineState& s = m.state;
  // The flags are the strings "true" and "false". A press while either one is set still holds the
  // reel, but it becomes a bad hold and withdraws any like-it award.
  if (s.dont_hold == kTrue || s.bad_hold == kTrue) {
    hold_reel(m, reel);
    s.dont_hold = QStringLiteral("false");
    s.bad_hold = QStringLiteral("true");
    s.like_it_due = QStringLiteral("false");
    show_bad_hold(m);
    return;
  }
  // While nudges remain, the hold buttons nudge their reel instead of holding it.
  if (s.nudges >= 1) {
    nudge_reel(m, reel);
    return;
  }
  // hold_enabled of -1 means holds are open. Pressing a reel that is already held does nothing.
  if (s.hold_enabled == -1 && held(m, reel) == 0) {
    play_sound(m, hold_sound(reel));
    hold_reel(m, reel);
    check_pair_hold(m);
  }
}

void press_hold1(Machine& m) {
  press_hold(m, 1);
}
void press_hold2(Machine& m) {
  press_hold(m, 2);
}
void press_hold3(Machine& m) {
  press_hold(m, 3);
}

void check_pair_hold(Machine& m) {
  MachineState& s = m.state;
  // Once the award has been given, any further hold shows a bad hold.
  if (s.pair_holds == 3) {
    show_bad_hold(m);
    s.like_it_due = QStringLiteral("false");
    return;
  }
  // At most one pair counts per call, and only when exactly two reels are held on like symbols.
  // Holding reels 1 and 3 on like symbols with reel 2 free adds one.
  if (like_pair_held(m, 1, 2, 3) || like_pair_held(m, 1, 3, 2) || like_pair_held(m, 2, 3, 1)) {
    ++s.pair_holds;
  }
  if (s.pair_holds == 3) {
    s.like_it_due = QStringLiteral("true");
    announce_free_spin_awarded(m, FreeSpinAward::let_em_spin);
    start_message_animation(m, TimerId::letemspin);
    s.hold_enabled = -1;
    play_sound(m, QStringLiteral("okeydoke.wav"));
    s.dont_hold = QStringLiteral("false");
  }
}

void cancel_holds(Machine& m) {
  MachineState& s = m.state;
  // With nothing held there is no sound and no change to any flag.
  if (held_count(m) == 0) return;
  show(m, Control::cancelbutton, Image::cancelpicdark);
  play_sound(m, QStringLiteral("cancel.wav"));
  // Undoes one counted pair and withdraws the like-it award.
  if (s.pair_holds > 0) {
    --s.pair_holds;
    s.like_it_due = QStringLiteral("false");
    show_credit_line(m);
  }
  if (s.bad_hold == kTrue) {
    s.dont_hold = QStringLiteral("true");
    s.like_it_due = QStringLiteral("true");
    s.bad_hold = QStringLiteral("false");
    announce_free_spin_awarded(m, FreeSpinAward::dont_hold_any);
    start_message_animation(m, TimerId::dontholdany);
    play_sound(m, QStringLiteral("okeydoke.wav"));
  }
  s.held1 = 0;
  s.held2 = 0;
  s.held3 = 0;
}

void decide_holds_after_nudges(Machine& m) {
  MachineState& s = m.state;
  // Inside the percentage bands, only a draw of 1 keeps holds open; any other draw turns them off
  // and ends the check.
  const int draw = m.random.draw(3);
  const float p = s.actual_percent;
  // Between 85 and 85.1 (and outside 0 to 9999) the draw decides nothing.
  if ((p >= 0 && p <= 85) || (p >= 85.1F && p <= 9999)) {
    if (draw != 1) {
      s.hold_enabled = 0;
      return;
    }
    s.hold_enabled = -1;
  }
  // Any like pair on the line awards don't-hold-any. This clears the remaining nudges and opens
  // holds.
  if (alike(m, 1, 2) || alike(m, 2, 3) || alike(m, 1, 3)) {
    s.dont_hold = QStringLiteral("true");
    s.nudges = 0;
    s.hold_enabled = -1;
    announce_free_spin_awarded(m, FreeSpinAward::dont_hold_any);
    start_message_animation(m, TimerId::dontholdany);
    play_sound(m, QStringLiteral("okeydoke.wav"));
    s.like_it_due = QStringLiteral("true");
  }
}

}  // namespace zorvane
