#include "reels/reel_stop.h"

#include <array>

#include "core/machine.h"
#include "features/holds.h"
#include "features/nudges.h"
#include "features/streak_grid.h"
#include "money/credit_line.h"
#include "money/hold_offer.h"
#include "money/win_evaluation.h"
#include "reels/reel_strip.h"

namespace zorvane {

namespace {

void land_at_random(Machine& m, int reel) {
  reel_pos(m, reel) = static_cast<int16_t>(m.random.draw(kStripLength));
  show_reel(m, reel);
}

bool same_symbol_on_all(const MachineState& s) {
  return s.line_symbol1 == s.line_symbol2 && s.line_symbol2 == s.line_symbol3;
}

// The picture that shows a win-line symbol in the middle of the window.
struct SymbolPicture {
  const char* symbol;
  Image picture;
};
constexpr std::array<SymbolPicture, 11> kSymbolPictures{{
    {"cherry", Image::bcm},
    {"bell", Image::cbp},
    {"rseven", Image::msp},
    {"bseven", Image::bsm},
    {"pound", Image::cpb},
    {"melon", Image::sms},
    {"gbar", Image::pbs},
    {"ybar", Image::sbc},
    {"rbar", Image::psc},
    {"red", Image::spc},
    {"blue", Image::scp},
}};

// Whether the line reel 3 has stopped on is one the rules let stand: three
// alike only after "Let 'em spin" or from a held reel, and never while the
// pot is too small to pay them.
bool reel3_may_stand(const Machine& m) {
  const MachineState& s = m.state;
  const bool unearned_three = s.line_symbol1 == s.line_symbol2 && s.pair_holds != 3 &&
                              s.line_symbol3 == s.line_symbol1 && s.held3 == 0;
  const bool pot_too_small = s.drift < 15 && held_count(m) == 0 && same_symbol_on_all(s);
  return !unearned_three && !pot_too_small;
}

// When no draw within the bound may stand (two held reels of one symbol
// under lit lamps and a poor pot force reel 3 onto that symbol again and
// again), reel 3 stops on the first strip position, counted from the top,
// whose symbol is like neither of the other two and which shows no S. Such
// a line pays nothing and starts no streak, which is what the redraws were
// for; there always is one, as two symbols rule out at most two families.
void stop_reel3_on_a_blank(Machine& m) {
  MachineState& s = m.state;
  for (int16_t position = 1; position <= kStripLength; ++position) {
    const StripPosition& entry = kStrip[static_cast<std::size_t>(position - 1)];
    const QString symbol =
        QLatin1String(entry.symbol.data(), static_cast<qsizetype>(entry.symbol.size()));
    if (!entry.streak_lamp.empty() || is_like(symbol, s.line_symbol1) ||
        is_like(symbol, s.line_symbol2)) {
      continue;
    }
    s.reel_pos3 = position;
    show_reel(m, 3);
    s.streak_lamp3.clear();
    return;
  }
}

void show_symbol_picture(Machine& m, int reel) {
  const QString& symbol = line_symbol(m, reel);
  for (const SymbolPicture& p : kSymbolPictures) {
    if (symbol == QLatin1String(p.symbol)) {
      show(m, reel_control(reel), p.picture);
      return;
    }
  }
}

// After DONT HOLD ANY the I LIKE IT spin turns every reel, one after another.
bool all_reels_turn(const Machine& m) {
  return m.state.dont_hold == QLatin1String("true");
}

}  // namespace

void stop_reel1(Machine& m) {
  MachineState& s = m.state;
  const QString lamp_before = s.streak_lamp1;
  for (int draws = 0; draws < kMaxRedraws; ++draws) {
    // A rejected draw leaves no lamp behind: only the S that stays in view
    // may light one.
    s.streak_lamp1 = lamp_before;
    if (s.held1 == 0) land_at_random(m, 1);
    // Two held reels that match can never be completed by reel 1.
    const bool completes_held_pair =
        s.held2 != 0 && s.held3 != 0 && s.held1 == 0 && same_symbol_on_all(s);
    if (!completes_held_pair) break;
  }
  if (s.held2 == 0) {
    m.timers.enable(TimerId::reelspin2);
  } else if (s.held3 == 0) {
    m.timers.enable(TimerId::reelspin3);
  } else {
    end_of_spin(m);
  }
}

void stop_reel2(Machine& m) {
  if (m.state.held2 == 0) land_at_random(m, 2);
  if (m.state.held3 == 0) {
    m.timers.enable(TimerId::reelspin3);
  } else {
    end_of_spin(m);
  }
}

void stop_reel3(Machine& m) {
  MachineState& s = m.state;
  const QString lamp_before = s.streak_lamp3;
  bool accepted = false;
  for (int draws = 0; draws < kMaxRedraws && !accepted; ++draws) {
    // A rejected draw leaves no lamp behind: only the S that stays in view
    // may light one.
    s.streak_lamp3 = lamp_before;
    if (s.held3 == 0) land_at_random(m, 3);
    // No streak can start while the pot is too small to pay one.
    if (!s.streak_lamp1.isEmpty() && !s.streak_lamp2.isEmpty() && s.drift < 15) {
      s.reel_pos3 = 12;
      show_reel(m, 3);
      s.streak_lamp3.clear();
    }
    accepted = reel3_may_stand(m);
  }
  if (!accepted) stop_reel3_on_a_blank(m);
  end_of_spin(m);
}

void stop_reel(Machine& m, int reel) {
  if (reel == 1) {
    stop_reel1(m);
  } else if (reel == 2) {
    stop_reel2(m);
  } else {
    stop_reel3(m);
  }
}

void end_of_spin(Machine& m) {
  MachineState& s = m.state;
  reset_holds(m);
  show_credit_line(m);
  evaluate_win(m);
  light_streak_grid(m);
  // Holds and nudges follow a spin that won nothing; a streak that has just
  // started is a win too, and must not be joined by nudges.
  if (s.credits > 0.25F && s.win_amount < 0.1F && s.win_kind.isEmpty()) {
    decide_hold_offer(m);
    if (s.hold_enabled == 0) award_nudges(m);
  }
  const bool selecting =
      m.timers.is_enabled(TimerId::skill_nudges) || m.timers.is_enabled(TimerId::pseudo_nudges);
  // A win or streak being paid gives start back itself when it ends; an early
  // start here would let a quick second press into the payout.
  const bool paying =
      m.timers.is_enabled(TimerId::cash_win) || m.timers.is_enabled(TimerId::start_winstreak);
  if (s.credits > 0 && s.nudges == 0 && !selecting) {
    if (!paying) set_enabled(m, Control::start, true);
  } else {
    show(m, Control::start, Image::startpicdark);
  }
}

void match_reel1(Machine& m) {
  show_symbol_picture(m, 1);
  if (all_reels_turn(m)) {
    m.timers.enable(TimerId::reelspin2);
  } else {
    evaluate_win(m);
  }
}

void match_reel2(Machine& m) {
  show_symbol_picture(m, 2);
  if (all_reels_turn(m)) {
    m.timers.enable(TimerId::reelspin3);
  } else {
    evaluate_win(m);
  }
}

void match_reel3(Machine& m) {
  show_symbol_picture(m, 3);
  m.state.dont_hold = QStringLiteral("false");
  evaluate_win(m);
}

void match_reel(Machine& m, int reel) {
  if (reel == 1) {
    match_reel1(m);
  } else if (reel == 2) {
    match_reel2(m);
  } else {
    match_reel3(m);
  }
}

}  // namespace zorvane
