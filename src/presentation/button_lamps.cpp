#include "presentation/button_lamps.h"

#include "core/machine.h"
#include "features/holds.h"
#include "reels/reel_strip.h"

namespace zorvane {

namespace {

// Lit from step 1, unlit from step 4: the slow flash of a lamp that may be
// pressed.
void slow_flash(Machine& m, Control c, Image lit, Image unlit, int step) {
  if (step == 1) show(m, c, lit);
  if (step == 4) show(m, c, unlit);
}

void start_lamp(Machine& m, int step) {
  const MachineState& s = m.state;
  const bool selecting =
      m.timers.is_enabled(TimerId::pseudo_nudges) || m.timers.is_enabled(TimerId::skill_nudges);
  const bool flashes =
      (s.credits > 0 && s.nudges == 0 && !m.timers.is_enabled(TimerId::newbonuswin)) || selecting;
  if (!flashes) {
    show(m, Control::start, Image::startpicdark);
    return;
  }
  if (step == 1 && is_enabled(m, Control::start)) show(m, Control::start, Image::startpiclight);
  if (step == 4) show(m, Control::start, Image::startpicdark);
}

void stop_lamp(Machine& m, int step) {
  if (m.timers.is_enabled(TimerId::yes_no)) {
    slow_flash(m, Control::stopper, Image::stoppiclight, Image::stoppicdark, step);
  } else {
    show(m, Control::stopper, Image::stoppicdark);
  }
}

void cancel_lamp(Machine& m, int step) {
  if (m.state.hold_enabled == -1 && held_count(m) > 0) {
    slow_flash(m, Control::cancelbutton, Image::cancelpiclight, Image::cancelpicdark, step);
  } else {
    show(m, Control::cancelbutton, Image::cancelpicdark);
  }
}

// The machine hints at a reel whose symbol matches another reel's, or whose
// streak lamp is lit with another.
bool is_hint(const Machine& m, int reel) {
  if (held(m, reel) != 0) return false;
  const MachineState& s = m.state;
  const QString* symbols[] = {&s.line_symbol1, &s.line_symbol2, &s.line_symbol3};
  const QString* lamps[] = {&s.streak_lamp1, &s.streak_lamp2, &s.streak_lamp3};
  const auto r = static_cast<std::size_t>(reel - 1);
  bool symbol_match = false;
  bool streak_match = false;
  for (std::size_t other = 0; other < 3; ++other) {
    if (other == r) continue;
    symbol_match |= *symbols[other] == *symbols[r];
    streak_match |= !lamps[r]->isEmpty() && !lamps[other]->isEmpty();
  }
  return symbol_match || streak_match;
}

void hold_lamps(Machine& m, int step) {
  const MachineState& s = m.state;
  const bool spinning = m.timers.is_enabled(TimerId::reelspin1) ||
                        m.timers.is_enabled(TimerId::reelspin2) ||
                        m.timers.is_enabled(TimerId::reelspin3);
  const bool hold_mode = s.hold_enabled == -1 && s.nudges == 0 && !spinning;
  if (!hold_mode) {
    // While nudges are left the buttons are nudge buttons and keep their face.
    if (s.nudges == 0) {
      for (int reel = 1; reel <= 3; ++reel) show(m, hold_control(reel), Image::holdpicdark);
    }
    return;
  }
  for (int reel = 1; reel <= 3; ++reel) {
    const Control button = hold_control(reel);
    if (step == 1) {
      show(m, button, Image::holdpiclight);
    } else if (step == 4) {
      if (held(m, reel) == 0) show(m, button, Image::holdpicdark);
    } else if (is_hint(m, reel)) {
      show(m, button, step % 2 == 0 ? Image::holdpicdark : Image::holdpiclight);
    }
  }
}

}  // namespace

void butflash_Timer(Machine& m) {
  MachineState& s = m.state;
  const int step = s.flash_step;
  // Once the player has left with a high score, the machine stays in view
  // only to be looked at while the name is taken: the holds it closed keep
  // the dark faces it gave them, whatever was on offer before. Start needs
  // no such care, as its lamp lights only while it can be pressed; a new
  // game chosen behind the name entry opens the holds, and their lamps, again.
  const bool left = s.exit_pending == 1 && !is_enabled(m, Control::hold1);
  start_lamp(m, step);
  stop_lamp(m, step);
  if (!left) {
    cancel_lamp(m, step);
    hold_lamps(m, step);
  }
  ++s.flash_step;
  if (s.flash_step == 7) s.flash_step = 1;
}

}  // namespace zorvane
