/*
 * Runs the nudge feature after a losing spin. award_nudges draws whether nudges come and, by the
 * drift pot, which of three modes. Plain nudges count up on the panel through addnudges_Timer,
 * which then hands over to nudgetimer_Timer. That timer blinks the panel and hold lamps, cycles
 * the text and ends the phase once the count reaches zero. Random and skill modes start a cycling
 * light and enable the stopper and start instead. Each nudge moves one reel down a symbol, redraws
 * the streak grid, spends a nudge and evaluates the line again.
 */
#include "features/nudges.h"

#include <array>

#include "core/machine.h"
#include "features/hold_press.h"
#include "features/holds.h"
#include "features/streak_grid.h"
#include "money/credit_line.h"
#include "money/game_announcements.h"
#include "money/win_evaluation.h"
#include "presentation/display.h"
#include "presentation/sound.h"
#include "reels/reel_strip.h"
#include "text/number_text.h"

namespace zorvane {

namespace {

// Cogs 1 up to n lit, for n = 1 to 5.
constexpr std::array<Image, 5> kCountPictures{Image::nudge1, Image::nudge12, Image::nudge123,
                                              Image::nudge1234, Image::nudge12345};
// Cog n lit alone.
constexpr std::array<Image, 5> kLightPictures{Image::nudge1, Image::nudge2, Image::nudge3,
                                              Image::nudge4, Image::nudge5};
// The random light jumps around the arc; step n shows entry n-1.
constexpr std::array<Image, 5> kRandomLight{Image::nudge5, Image::nudge3, Image::nudge4,
                                            Image::nudge2, Image::nudge1};

// Below this a prize is float dust, not a win.
constexpr float kNoWin = 0.1F;

// Guards the picture tables, which are indexed by count minus one, so a count of 0 or 6 would read
// outside them.
bool in_count_range(int n) {
  return n >= 1 && n <= 5;
}

void set_hold_buttons(Machine& m, bool enabled) {
  for (int reel = 1; reel <= 3; ++reel) set_enabled(m, hold_control(reel), enabled);
}

void show_on_hold_buttons(Machine& m, Image image) {
  for (int reel = 1; reel <= 3; ++reel) show(m, hold_control(reel), image);
}

// Shared start of random and skill nudges: the title shows, the stopper goes live, the hold
// buttons go dead so clicks on them are ignored, the light timer runs and start is enabled.
void begin_selection(Machine& m, const QString& title, TimerId light) {
  show_text(m, title);
  set_enabled(m, Control::stopper, true);
  set_hold_buttons(m, false);
  m.timers.enable(light);
  set_enabled(m, Control::start, true);
}

// Tears down the nudge display and withdraws the hold offer. Start comes back here only when no
// win is pending; otherwise start is left as it was.
void end_nudge_phase(Machine& m) {
  MachineState& s = m.state;
  show_credit_line(m);
  show(m, Control::nudgepanel, Image::nudge0);
  show(m, Control::nudgenow, Image::nudgenowpicdark);
  show_on_hold_buttons(m, Image::holdpicdark);
  m.timers.disable(TimerId::nudgetimer);
  s.hold_enabled = 0;
  // A payout counts its prize down in float 10p steps and may leave a few
  // millionths behind (after £3 to £9); that is no win, as at the end of a
  // spin, or the start button would never come back.
  if (s.win_amount < kNoWin && s.win_kind.isEmpty()) {
    decide_holds_after_nudges(m);
    play_sound(m, QStringLiteral("none.wav"));
    set_enabled(m, Control::start, true);
  }
}

// The three nudges differ only in the reel they move.
void move_reel_down(Machine& m, int reel) {
  // Positions run 1 to 16 and stepping down wraps, so from 1 the position becomes 0 and then 16.
  int16_t& position = reel_pos(m, reel);
  --position;
  if (position == 0) position = 16;
  show_reel(m, reel);
  // The grid is cleared before it is lit because light_streak_grid never darkens a lamp; without
  // the clear, the lamps of the old position would stay on.
  clear_streak_grid(m);
  light_streak_grid(m);
  // The nudge is spent before the line is evaluated, so nudgetimer_Timer sees the lower count on
  // its next tick.
  --m.state.nudges;
  evaluate_win(m);
}

}  // namespace

// nudge_pick stays in state. Only a draw of 1 gives nudges; any other value zeroes the count and
// leaves the holds as they are.
void award_nudges(Machine& m) {
  MachineState& s = m.state;
  s.nudge_pick = static_cast<int16_t>(m.random.draw(3));
  if (s.nudge_pick != 1) {
    s.nudges = 0;
    return;
  }
  // Holds are reset whichever mode follows, so no reel stays held through a nudge phase.
  reset_holds(m);
  // Drift under 6 gives plain nudges, 6 to 9 random nudges, and 10 or more skill nudges.
  s.nudge_mode = s.drift < 6 ? 1 : s.drift < 10 ? 2 : 3;
  if (s.nudge_mode == 1) {
    // In this branch drift is below 6, so drift 5 passes 3 to the draw and any lower drift passes
    // 2.
    const int most = s.drift > 5 ? 4 : s.drift > 4 ? 3 : 2;
    s.nudges = static_cast<int16_t>(m.random.draw(most));
    announce_nudges_awarded(m);
    // Start stays off while the count is added up. If the draw gives no nudges, the count-up timer
    // is not started.
    set_enabled(m, Control::start, false);
    if (s.nudges > 0) m.timers.enable(TimerId::addnudges);
  } else if (s.nudge_mode == 2) {
    begin_selection(m, QStringLiteral("      RANDOM NUDGES"), TimerId::pseudo_nudges);
  } else {
    begin_selection(m, QStringLiteral("       SKILL NUDGES"), TimerId::skill_nudges);
  }
}

// Keeps the lit cog number in nudges itself, cycling 1, 2, 3, 4, 5, 1; starting from 0, the first
// tick lights cog 1.
void skill_nudges_Timer(Machine& m) {
  MachineState& s = m.state;
  ++s.nudges;
  if (s.nudges == 6) s.nudges = 1;
  show(m, Control::nudgepanel, kLightPictures[static_cast<std::size_t>(s.nudges - 1)]);
  play_sound(m, QStringLiteral("ping.wav"));
}

// Shows the picture for the current step before advancing it, so step 0 shows nothing and each
// later pass lights cogs 5, 3, 4, 2, 1 in turn. Unlike skill mode, it never touches nudges.
void pseudo_nudges_Timer(Machine& m) {
  MachineState& s = m.state;
  if (in_count_range(s.nudge_flash_step)) {
    show(m, Control::nudgepanel, kRandomLight[static_cast<std::size_t>(s.nudge_flash_step - 1)]);
  }
  ++s.nudge_flash_step;
  if (s.nudge_flash_step == 6) s.nudge_flash_step = 1;
  play_sound(m, QStringLiteral("ping.wav"));
}

// Lights one more cog per tick until the count is shown, then jumps the step to 6, which resets
// it, stops this timer and starts nudgetimer. For example, with 3 nudges, steps 1 to 3 show cogs
// 1, 1-2 and 1-3; step 4 equals 3 + 1 and becomes 6.
void addnudges_Timer(Machine& m) {
  MachineState& s = m.state;
  set_enabled(m, Control::start, false);
  ++s.addnudge_step;
  if (s.addnudge_step == s.nudges + 1) s.addnudge_step = 6;
  if (in_count_range(s.addnudge_step)) {
    show(m, Control::nudgepanel, kCountPictures[static_cast<std::size_t>(s.addnudge_step - 1)]);
    play_sound(m, QStringLiteral("addnudge.wav"));
  } else if (s.addnudge_step == 6) {
    s.addnudge_step = 0;
    m.timers.disable(TimerId::addnudges);
    m.timers.enable(TimerId::nudgetimer);
    play_sound(m, QStringLiteral("nudgenow.wav"));
  }
}

// Blinks on alternate ticks: a dark panel gets NUDGE NOW and the count picture lit, a lit one has
// both darkened.
void nudgetimer_Timer(Machine& m) {
  MachineState& s = m.state;
  if (shows(m, Control::nudgepanel, Image::nudge0)) {
    show(m, Control::nudgenow, Image::nudgenowpiclight);
    if (in_count_range(s.nudges)) {
      show(m, Control::nudgepanel, kCountPictures[static_cast<std::size_t>(s.nudges - 1)]);
    }
  } else {
    show(m, Control::nudgenow, Image::nudgenowpicdark);
    show(m, Control::nudgepanel, Image::nudge0);
  }

  // The first hold lamp stands for all three. Dark hold or dark nudge pictures turn light nudge
  // and light turns dark, so the three blink together as nudge buttons.
  if (shows(m, Control::hold1, Image::holdpicdark) ||
      shows(m, Control::hold1, Image::nudgepicdark)) {
    show_on_hold_buttons(m, Image::nudgepiclight);
  } else if (shows(m, Control::hold1, Image::nudgepiclight)) {
    show_on_hold_buttons(m, Image::nudgepicdark);
  }

  // nudge_step cycles 1 to 8; the count text shows on step 1 and NUDGE NOW on step 5, and each
  // stays until the other replaces it.
  if (s.nudge_step == 1) {
    show_text(m, s.nudges <= 1 ? QStringLiteral("     YOU HAVE 1 NUDGE")
                               : QStringLiteral("    YOU HAVE ") + plain_number(s.nudges) +
                                     QStringLiteral(" NUDGES"));
  } else if (s.nudge_step == 5) {
    show_text(m, QStringLiteral("       * NUDGE NOW *"));
  }
  ++s.nudge_step;
  if (s.nudge_step == 9) s.nudge_step = 1;

  // Checked last, so the final tick still updates the lamps and text before the phase ends.
  if (s.nudges == 0) end_nudge_phase(m);
}

void nudge_reel1(Machine& m) {
  move_reel_down(m, 1);
}
void nudge_reel2(Machine& m) {
  move_reel_down(m, 2);
}
void nudge_reel3(Machine& m) {
  move_reel_down(m, 3);
}

// Any reel number other than 1 or 2 moves reel 3.
void nudge_reel(Machine& m, int reel) {
  if (reel == 1) {
    nudge_reel1(m);
  } else if (reel == 2) {
    nudge_reel2(m);
  } else {
    nudge_reel3(m);
  }
}

}  // namespace zorvane
