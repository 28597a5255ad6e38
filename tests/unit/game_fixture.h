#pragma once

#include "machine_fixture.h"
#include "money/cash_ladder.h"
#include "reels/reel_strip.h"

namespace zorvane::testing {

// A machine as the boot show leaves it: 20 credits, healthy books, the reels
// drawn, start enabled, sound on; the lamp flasher is off so that only the
// sequences under test tick.
class GameTest : public MachineTest {
 protected:
  GameTest() {
    MachineState& s = m.state;
    s.credits = 20;
    s.money_in = 100;
    s.money_out = 80;
    s.hopper = 100;
    s.drift = 20;
    s.streak_pot = 5;
    s.sound_setting = QStringLiteral("on");
    s.reel_speed = 1;
    s.anim_step = 1;
    s.payout_step = 1;
    s.dont_hold = QStringLiteral("false");
    place(2, 3, 4);
    m.timers.disable(TimerId::butflash);
    m.timers.disable(TimerId::Timer1);
    set_enabled(m, Control::start, true);
    for (int lamp = 1; lamp <= 9; ++lamp) show(m, grid_control(lamp), Image::slight);
    for (int reel = 1; reel <= 3; ++reel) show(m, hold_control(reel), Image::holdpicdark);
    light_cash_lamps(m);
    show(m, Control::nudgepanel, Image::nudge0);
    show(m, Control::nudgenow, Image::nudgenowpiclight);
    show(m, Control::start, Image::startpicdark);
    out.sounds.clear();
    out.pictures.clear();
  }

  void place(int16_t p1, int16_t p2, int16_t p3) {
    m.state.reel_pos1 = p1;
    m.state.reel_pos2 = p2;
    m.state.reel_pos3 = p3;
    draw_reels(m);
  }

  void line(const char* a, const char* b, const char* c) {
    m.state.line_symbol1 = QLatin1String(a);
    m.state.line_symbol2 = QLatin1String(b);
    m.state.line_symbol3 = QLatin1String(c);
  }

  void lamps(const char* a, const char* b, const char* c) {
    m.state.streak_lamp1 = QLatin1String(a);
    m.state.streak_lamp2 = QLatin1String(b);
    m.state.streak_lamp3 = QLatin1String(c);
  }

  bool running(TimerId id) const { return m.timers.is_enabled(id); }

  // Runs ticks until the timer is off (or `limit_ms` passes); returns the time.
  int64_t run_until_off(TimerId id, int64_t limit_ms = 60000) {
    const int64_t end = m.timers.now() + limit_ms;
    while (m.timers.is_enabled(id) && run_next_tick(m, end)) {
    }
    return m.timers.now();
  }

  // Runs ticks until `done` holds (or `limit_ms` passes); returns whether it
  // held.
  template <typename Done>
  bool run_until(Done done, int64_t limit_ms = 60000) {
    const int64_t end = m.timers.now() + limit_ms;
    while (!done()) {
      if (!run_next_tick(m, end)) return false;
    }
    return true;
  }

  // The strip position showing a win-line symbol (its first occurrence).
  static int16_t position_of(const char* symbol) {
    for (int p = 1; p <= kStripLength; ++p) {
      if (kStrip[static_cast<std::size_t>(p - 1)].symbol == symbol) return static_cast<int16_t>(p);
    }
    return 0;
  }

  int sound_count(const char* file) const {
    return static_cast<int>(out.sounds.count(QLatin1String(file)));
  }
};

}  // namespace zorvane::testing
