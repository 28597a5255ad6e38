/*
 * Keeps a PlayTally's books by comparing the machine's enabled-timer mask before and after each
 * input or tick. after_event works out which timers rose and fell, and counts streaks, prizes,
 * nudges, repeat decisions and transfers from those edges. begin_game opens a game when the reels
 * start, first closing the previous one so that its pay feeds the hit count and batch percentages.
 * finish closes the last game and adds the closing path point.
 */
#include "sim/play/play_observer.h"

#include <cmath>

#include "core/machine.h"
#include "features/holds.h"
#include "money/pay_table.h"
#include "sim/play/player_input.h"

namespace zorvane::sim {

namespace {

// One bit per timer in a 32-bit mask, so index_of must stay below 32.
constexpr uint32_t bit(TimerId id) {
  return 1U << index_of(id);
}

constexpr int64_t kStakePence = 25;
constexpr uint32_t kChases =
    bit(TimerId::redstreak) | bit(TimerId::bluestreak) | bit(TimerId::mixedstreak);

// Rounds to the nearest penny, so a pound value stored just under 0.35 still gives 35 and not 34.
int64_t pence(double pounds) {
  return std::llround(pounds * 100);
}

// Any other kind, the empty string included, goes in the third slot.
std::size_t streak_kind_index(const QString& kind) {
  if (kind == QLatin1String("red")) return 0;
  if (kind == QLatin1String("blue")) return 1;
  return 2;
}

}  // namespace

MachineGlance glance(const Machine& m) {
  const MachineState& s = m.state;
  MachineGlance g;
  g.timers = m.timers.enabled_mask();
  g.bank = s.bank;
  g.drift = s.drift;
  g.streak_pot = s.streak_pot;
  g.actual_percent = s.actual_percent;
  g.hold_enabled = s.hold_enabled;
  g.pair_holds = s.pair_holds;
  g.held = held_count(m);
  return g;
}

void PlayObserver::add_point(int64_t games, const MachineGlance& at) {
  tally_.path.push_back(
      {games, tally_.staked_pence, tally_.paid_pence, at.drift, at.streak_pot, at.actual_percent});
}

// Does nothing before the first game. A game that paid anything is one hit. Every
// plan_.batch_games games records a return percent: for example, 100 games paying 2000 pence
// against 2500 staked gives 80.0.
void PlayObserver::close_game() {
  if (tally_.games == 0) return;
  if (game_paid_pence_ > 0) ++tally_.hits;
  batch_paid_pence_ += game_paid_pence_;
  game_paid_pence_ = 0;
  if (++batch_games_ == plan_.batch_games) {
    tally_.batch_percents.push_back(static_cast<double>(batch_paid_pence_) * 100.0 /
                                    static_cast<double>(batch_games_ * kStakePence));
    batch_games_ = 0;
    batch_paid_pence_ = 0;
  }
}

void PlayObserver::begin_game(const Machine& m, const MachineGlance& before) {
  close_game();
  // Takes a point every path_stride games with the books as they stood before this stake, so game
  // 0 gives the starting point.
  if (tally_.games % plan_.path_stride == 0) add_point(tally_.games, before);
  if (first_game_ms_ < 0) first_game_ms_ = m.timers.now();
  ++tally_.games;
  tally_.staked_pence += kStakePence;
  like_it_pending_ = false;
  if (before.hold_enabled == -1) ++tally_.holds_offered;
  if (before.held > 0) ++tally_.holds_taken;
}

void PlayObserver::prize_announced(const Machine& m) {
  const MachineState& s = m.state;
  const int rung = ladder_rung_of(s.last_win);
  const bool streak_spin = s.win_kind == QLatin1String("winstreak");
  // Rung 0 is no ladder prize; rung n counts in slot n-1.
  if (rung != 0) {
    const auto entry = static_cast<std::size_t>(rung - 1);
    if (streak_spin) {
      ++tally_.streak_prizes[entry];
    } else {
      ++tally_.line_wins[entry];
    }
  }
  if (streak_spin) {
    ++tally_.streaks[streak_kind_].spins;
    streak_total_pence_ += pence(s.last_win);
  } else {
    // Only a line win sets the feature, so that a later repeat question is booked against a
    // jackpot or against nothing.
    feature_ = s.win_kind == QLatin1String("jackpot") ? Feature::jackpot : Feature::none;
  }
  // A like-it free spin counts as a win once, at its first prize or streak start.
  if (like_it_pending_) {
    ++tally_.like_it_wins;
    like_it_pending_ = false;
  }
}

void PlayObserver::look_for_advice(const Machine& m) {
  const bool dont_hold = m.state.dont_hold == QLatin1String("true");
  // Counts only the change to "don't hold", so the same advice seen again is not counted twice.
  if (dont_hold && !dont_hold_) ++tally_.dont_hold_any;
  dont_hold_ = dont_hold;
}

void PlayObserver::after_event(const Machine& m, uint32_t timers_before) {
  const MachineState& s = m.state;
  const uint32_t now = m.timers.enabled_mask();
  const uint32_t rose = now & ~timers_before;
  const uint32_t fell = timers_before & ~now;

  // A streak start counts only when no chase timer was already running.
  if ((rose & bit(TimerId::start_winstreak)) != 0 && (timers_before & kChases) == 0) {
    streak_kind_ = streak_kind_index(s.streak_kind);
    ++tally_.streaks[streak_kind_].streaks;
    feature_ = Feature::streak;
    streak_total_pence_ = 0;
    if (like_it_pending_) {
      ++tally_.like_it_wins;
      like_it_pending_ = false;
    }
  }
  if ((rose & bit(TimerId::cash_win)) != 0) prize_announced(m);
  if ((rose & bit(TimerId::addnudges)) != 0 && s.nudge_mode >= 1 && s.nudge_mode <= 3) {
    nudge_kind_ = static_cast<std::size_t>(s.nudge_mode - 1);
    ++tally_.nudges[nudge_kind_].awards;
    tally_.nudges[nudge_kind_].nudges += s.nudges;
  }
  // A nudge that makes a line starts its announcement at once.
  if ((timers_before & bit(TimerId::nudgetimer)) != 0 &&
      (rose & (bit(TimerId::cash_win) | bit(TimerId::start_winstreak))) != 0) {
    // The win goes to the nudge kind that was awarded last.
    ++tally_.nudges[nudge_kind_].wins;
  }
  // The end of a nudge phase is the one tick that gives advice.
  if ((fell & bit(TimerId::nudgetimer)) != 0) look_for_advice(m);
  // A repeat question ends when yes_no2 falls, and repeat_taken -1 means Yes. Only a No adds the
  // streak's winnings to its kind's total and clears the feature.
  if ((fell & bit(TimerId::yes_no2)) != 0) {
    const bool yes = s.repeat_taken == -1;
    if (feature_ == Feature::jackpot) {
      ++(yes ? tally_.jackpot_repeats.yes : tally_.jackpot_repeats.no);
    } else if (feature_ == Feature::streak) {
      ++(yes ? tally_.streak_repeats.yes : tally_.streak_repeats.no);
      if (!yes) tally_.streaks[streak_kind_].total_pence += streak_total_pence_;
    }
    if (!yes) feature_ = Feature::none;
  }
  if ((rose & bit(TimerId::banktocredits)) != 0) ++tally_.transfers;
}

void PlayObserver::after_input(const Machine& m, const MachineGlance& before,
                               const PlayerInput& input) {
  const uint32_t now = m.timers.enabled_mask();
  const uint32_t rose = now & ~before.timers;
  // A stake sets the reels turning at once; a free spin first pauses.
  if ((rose & bit(TimerId::reelspin1)) != 0) begin_game(m, before);
  // Marks a like-it free spin as pending until its prize or streak start is seen, or the next game
  // begins.
  if ((rose & bit(TimerId::start_spin_in)) != 0) {
    ++tally_.like_it_spins;
    like_it_pending_ = true;
    if (before.hold_enabled == -1) ++tally_.holds_offered;
  }
  if (input.kind == PlayerInput::Kind::menu && input.command == MenuCommand::newgame) {
    ++tally_.new_games;
  }
  // Counts only the input that brings pair_holds to 3.
  if (m.state.pair_holds == 3 && before.pair_holds != 3) ++tally_.let_em_spin;
  look_for_advice(m);
  after_event(m, before.timers);
}

void PlayObserver::after_tick(const Machine& m, uint32_t timers_before, float bank_before,
                              TimerId tick) {
  // Only a payout tick moves money into the bank.
  if (tick == TimerId::newbonuswin && m.state.bank > bank_before) {
    const int64_t paid = pence(static_cast<double>(m.state.bank - bank_before));
    game_paid_pence_ += paid;
    tally_.paid_pence += paid;
  }
  after_event(m, timers_before);
}

void PlayObserver::finish(const Machine& m) {
  close_game();
  add_point(tally_.games, glance(m));
  // Left unset when no game was played.
  if (first_game_ms_ >= 0) tally_.play_ms = m.timers.now() - first_game_ms_;
}

}  // namespace zorvane::sim
