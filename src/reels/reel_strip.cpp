/*
 * Maps reel numbers 1 to 3 onto the machine state's per-reel position, win-line symbol and streak
 * lamp, and paints a reel from the shared strip at its stored position; draw_reels repaints the
 * three in turn.
 */
#include "reels/reel_strip.h"

#include "core/machine.h"

namespace zorvane {

int16_t& reel_pos(Machine& m, int reel) {
  MachineState& s = m.state;
  // Any reel number other than 1 or 2 selects reel 3's field.
  return reel == 1 ? s.reel_pos1 : reel == 2 ? s.reel_pos2 : s.reel_pos3;
}

QString& line_symbol(Machine& m, int reel) {
  MachineState& s = m.state;
  return reel == 1 ? s.line_symbol1 : reel == 2 ? s.line_symbol2 : s.line_symbol3;
}

QString& streak_lamp(Machine& m, int reel) {
  MachineState& s = m.state;
  return reel == 1 ? s.streak_lamp1 : reel == 2 ? s.streak_lamp2 : s.streak_lamp3;
}

void show_reel(Machine& m, int reel) {
  const int position = reel_pos(m, reel);
  if (!is_strip_position(position)) return;
  const StripPosition& entry = kStrip[static_cast<std::size_t>(position - 1)];
  show(m, reel_control(reel), entry.picture);
  line_symbol(m, reel) =
      QLatin1String(entry.symbol.data(), static_cast<qsizetype>(entry.symbol.size()));
  // An empty lamp entry keeps the lamp text the reel already had rather than clearing it.
  if (!entry.streak_lamp.empty()) {
    streak_lamp(m, reel) =
        QLatin1String(entry.streak_lamp.data(), static_cast<qsizetype>(entry.streak_lamp.size()));
  }
}

void draw_reels(Machine& m) {
  for (int reel = 1; reel <= 3; ++reel) show_reel(m, reel);
}

}  // namespace zorvane
