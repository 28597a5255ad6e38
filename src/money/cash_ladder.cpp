/*
 * Runs the prize announcement on the cash_win timer. Each tick flashes the ladder lamp of the last
 * win and may show the next WINNER frame. At step 50 the display is cleared, the lamps are relit,
 * the pence bonus is topped up and newbonuswin takes over. anim_step is the counter shared across
 * ticks and is set back to 0 for the next win.
 */
#include "money/cash_ladder.h"

#include <cmath>

#include "core/machine.h"
#include "presentation/display.h"

namespace zorvane {

namespace {

// WINNER frames by step; nullptr leaves the display as it is.
const char* winner_frame(int step) {
  // Step 0 is empty, so the first tick leaves the display as it was.
  static constexpr std::array<const char*, 17> kOpening{
      nullptr,
      "     N              N",
      "     I   N      N   E",
      "     W  I   NN  N   E",
      "     *  I   NN   E  R",
      "     W  I   NN   E  R",
      "     * W I   NN E R *",
      "     * W I N  N E R *",
      "     * W I N N E R  *",
      "     * * WI NN E R * ",
      "     * * W INNE R * *",
      "     * *  WINNER * * ",
      "      * * WINNER ** *",
      "     * ** WINNER * * ",
      "     * ** WINNER ** *",
      "      *** WINNER ** *",
      "      *** WINNER *** ",
  };
  if (step >= 0 && step <= 16) return kOpening[static_cast<std::size_t>(step)];
  // Odd steps show XXX and even steps show +++, twelve of each; steps 42 to 49 return nothing, so
  // the step 41 frame stays up until the end.
  if (step >= 17 && step <= 40) {
    return step % 2 == 1 ? "      XXX WINNER XXX " : "      +++ WINNER +++ ";
  }
  if (step == 41) return "      *** WINNER *** ";
  return nullptr;
}

void flash_prize_lamp(Machine& m) {
  const int position = ladder_rung_of(m.state.last_win);
  // Position 0 means the win is on no rung, so no lamp flashes.
  if (position == 0) return;
  const LadderRung& rung = kLadder[static_cast<std::size_t>(position - 1)];
  // The lit picture turns dark and any other turns lit, so the lamp alternates on each tick.
  show(m, rung.lamp, shows(m, rung.lamp, rung.light) ? rung.dark : rung.light);
}

void finish_announcement(Machine& m) {
  MachineState& s = m.state;
  s.display_text.clear();
  refresh_display(m);
  m.timers.disable(TimerId::cash_win);
  light_cash_lamps(m);
  s.anim_step = 0;
  if (const int pence = pence_of(s.win_amount); pence != 0) {
    s.payout_step = 1;
    // For example, a win of 3.45 gives 45 pence: the loop runs eleven times, bonus_amount grows by
    // 0.55 and pence_count stops at 100.
    s.pence_count = static_cast<float>(pence);
    // Counts the bonus up in 5p steps to the next pound; pence that are not
    // a multiple of 5 stop at the pound instead of running on.
    while (s.pence_count < 100) {
      s.bonus_amount += 0.05F;
      s.pence_count += 5;
    }
  }
  m.timers.enable(TimerId::newbonuswin);
}

}  // namespace

void light_cash_lamps(Machine& m) {
  for (const LadderRung& rung : kLadder) show(m, rung.lamp, rung.light);
}

void darken_cash_lamps(Machine& m) {
  for (const LadderRung& rung : kLadder) show(m, rung.lamp, rung.dark);
}

int pence_of(float pounds) {
  const long cents = std::lround(static_cast<double>(pounds) * 100.0);
  // The second modulo keeps negative sums in 0 to 99: -1.25 gives -125 cents, -125 % 100 is -25,
  // and (-25 + 100) % 100 is 75.
  return static_cast<int>(((cents % 100) + 100) % 100);
}

void cash_win_Timer(Machine& m) {
  MachineState& s = m.state;
  // Start is switched off and the holds are cleared on every tick, so nothing the player did can
  // survive the announcement.
  set_enabled(m, Control::start, false);
  s.held1 = 0;
  s.held2 = 0;
  s.held3 = 0;
  flash_prize_lamp(m);
  // Checked before any frame is drawn, so step 50 shows nothing new and the counter stops there.
  if (s.anim_step == 50) {
    finish_announcement(m);
    return;
  }
  if (const char* frame = winner_frame(s.anim_step)) {
    s.display_text = QLatin1String(frame);
    refresh_display(m);
  }
  ++s.anim_step;
}

}  // namespace zorvane
