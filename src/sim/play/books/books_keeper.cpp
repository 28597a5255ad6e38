/*
 * Turns the machine's game events into a PlayTally, counting money in whole pence. A game's stake
 * and payout are held until the next game starts or the run ends; then they join the hit count and
 * the batch returns. Each payout step is credited to the line way and prize source last set by
 * pay_to. Flags carried between events tie free spins and nudges to the line or streak they led
 * to, and a chart point of drift, streak pot and percentage is added every path_stride games.
 */
#include "sim/play/books/books_keeper.h"

#include <cmath>

#include "machine/player_input.h"

namespace zorvane::sim {

namespace {

int64_t pence(double pounds) {
  // Rounds to the nearest penny, so float dust such as 0.1F times 100 still counts as 10.
  return std::llround(pounds * 100);
}

std::size_t index(LineWay way) {
  return static_cast<std::size_t>(way);
}

std::size_t index(PrizeSource source) {
  return static_cast<std::size_t>(source);
}

}  // namespace

BooksKeeper::Books BooksKeeper::books() const {
  const MachineState& s = m_.state;
  return {s.drift, s.streak_pot, s.actual_percent};
}

void BooksKeeper::add_point(int64_t games, const Books& at) {
  tally_.path.push_back(
      {games, tally_.staked_pence, tally_.paid_pence, at.drift, at.streak_pot, at.actual_percent});
}

void BooksKeeper::close_game() {
  if (tally_.games == 0) return;
  if (game_paid_pence_ > 0) ++tally_.hits;
  batch_paid_pence_ += game_paid_pence_;
  batch_staked_pence_ += game_staked_pence_;
  game_paid_pence_ = 0;
  game_staked_pence_ = 0;
  // Batches count closed games. With 300 pence paid on 400 staked, the batch return is 75.
  if (++batch_games_ == plan_.batch_games) {
    tally_.batch_percents.push_back(static_cast<double>(batch_paid_pence_) * 100.0 /
                                    static_cast<double>(batch_staked_pence_));
    // Must run before the batch stake is cleared below, since each way's share is taken over it.
    close_way_batch();
    batch_games_ = 0;
    batch_paid_pence_ = 0;
    batch_staked_pence_ = 0;
  }
}

void BooksKeeper::close_way_batch() {
  for (std::size_t way = 0; way < kLineWays.size(); ++way) {
    for (std::size_t source = 0; source < 2; ++source) {
      int64_t& paid = batch_way_pence_[way][source];
      // Each way and source is taken over the whole batch's stake, so the parts are shares of one
      // base.
      tally_.ways[way].batch_percents[source].push_back(static_cast<double>(paid) * 100.0 /
                                                        static_cast<double>(batch_staked_pence_));
      paid = 0;
    }
  }
}

void BooksKeeper::pay_to(LineWay way, PrizeSource source) {
  paying_way_ = way;
  paying_source_ = source;
}

void BooksKeeper::before_input(const Machine& /*m*/, const PlayerInput& input) {
  // Saved on every input, so that game_started, which hears of a game only after the input, can
  // chart the books as they stood before that game's stake.
  books_before_input_ = books();
  if (const auto* menu = std::get_if<MenuInput>(&input);
      menu != nullptr && menu->command == MenuCommand::newgame) {
    ++tally_.new_games;
  }
}

void BooksKeeper::game_started(float stake, HoldUse holds) {
  if (figures_) figures_->game_started(m_.timers.now());
  close_game();
  // Charted before the count rises. With path_stride 100, points fall at games 0, 100 and 200,
  // each showing the books before that game began.
  if (tally_.games % plan_.path_stride == 0) add_point(tally_.games, books_before_input_);
  if (first_game_ms_ < 0) first_game_ms_ = m_.timers.now();
  ++tally_.games;
  game_staked_pence_ = pence(stake);
  tally_.staked_pence += game_staked_pence_;
  like_it_pending_ = false;
  nudging_ = false;
  // A game with any reel held is booked under the held way until a nudge changes it.
  line_way_ = holds.held > 0 ? LineWay::held : LineWay::normal;
  if (holds.offered) ++tally_.holds_offered;
  if (holds.held > 0) ++tally_.holds_taken;
}

void BooksKeeper::free_spin_awarded(FreeSpinAward award) {
  // Only dont_hold_any is told apart; any other award counts as let_em_spin.
  ++(award == FreeSpinAward::dont_hold_any ? tally_.dont_hold_any : tally_.let_em_spin);
  award_standing_ = award;
}

void BooksKeeper::free_spin_started(HoldUse holds) {
  if (figures_) figures_->free_spin_started();
  ++tally_.like_it_spins;
  like_it_pending_ = true;
  nudging_ = false;
  line_way_ = award_standing_ == FreeSpinAward::dont_hold_any ? LineWay::dont_hold_any
                                                              : LineWay::let_em_spin;
  if (holds.offered) ++tally_.holds_offered;
}

void BooksKeeper::nudges_awarded(NudgeKind kind, int nudges) {
  nudge_kind_ = static_cast<std::size_t>(kind);
  ++tally_.nudges[nudge_kind_].awards;
  tally_.nudges[nudge_kind_].nudges += nudges;
  nudging_ = true;
  // Nudges follow a spin that won nothing, so the next line is a nudged one.
  line_way_ = LineWay::nudge;
}

void BooksKeeper::line_made() {
  if (nudging_) {
    // A nudge award counts as a win only if a line or streak follows before game_started or
    // free_spin_started clears nudging_.
    ++tally_.nudges[nudge_kind_].wins;
    nudging_ = false;
  }
  if (like_it_pending_) {
    ++tally_.like_it_wins;
    like_it_pending_ = false;
  }
}

void BooksKeeper::streak_started(StreakKind kind) {
  if (figures_) figures_->streak_started();
  streak_kind_ = static_cast<std::size_t>(kind);
  ++tally_.streaks[streak_kind_].streaks;
  streak_total_pence_ = 0;
  // The streak's later prizes are paid to the way of the line that lit it, even after line_way_
  // moves on.
  streak_way_ = line_way_;
  line_made();
}

void BooksKeeper::prize_announced(const Prize& prize) {
  if (figures_) figures_->prize_announced(prize);
  const bool streak_spin = prize.source == PrizeSource::streak;
  // A rung below 1 is not counted by rung, though its payout is still booked to a way.
  if (prize.rung >= 1) {
    const auto rung = static_cast<std::size_t>(prize.rung - 1);
    ++(streak_spin ? tally_.streak_prizes : tally_.line_wins)[rung];
  }
  if (streak_spin) {
    ++tally_.streaks[streak_kind_].spins;
    streak_total_pence_ += pence(prize.value);
  }
  // Set before this prize's payout steps arrive, so each of them is booked to this way and source.
  pay_to(streak_spin ? streak_way_ : line_way_, prize.source);
  line_made();
}

void BooksKeeper::payout_step(float amount) {
  const int64_t paid = pence(amount);
  if (figures_) figures_->paid(paid);
  game_paid_pence_ += paid;
  tally_.paid_pence += paid;
  // Goes to the way and source from the last pay_to, or normal and line before any has been set.
  tally_.ways[index(paying_way_)].paid_pence[index(paying_source_)] += paid;
  batch_way_pence_[index(paying_way_)][index(paying_source_)] += paid;
}

void BooksKeeper::repeat_offered(RepeatFeature /*feature*/) {
  if (figures_) figures_->repeat_offered();
}

void BooksKeeper::repeat_decided(RepeatFeature feature, bool taken) {
  if (figures_) figures_->repeat_decided(taken);
  RepeatTally& repeats =
      feature == RepeatFeature::jackpot ? tally_.jackpot_repeats : tally_.streak_repeats;
  ++(taken ? repeats.yes : repeats.no);
  // A jackpot paid again skips the ladder: no prize is announced for it.
  if (feature == RepeatFeature::jackpot && taken) {
    pay_to(LineWay::jackpot_repeat, PrizeSource::line);
  }
  if (feature == RepeatFeature::streak && !taken) {
    // A streak's prizes join its kind's total only when a repeat is turned down.
    tally_.streaks[streak_kind_].total_pence += streak_total_pence_;
  }
}

void BooksKeeper::transfer_step(int step, float /*amount*/) {
  // Counts transfers, not steps: only the first step of each is counted.
  if (step == 1) ++tally_.transfers;
}

void BooksKeeper::at_end(const Machine& /*m*/) {
  // The last game stays open until here. A batch left short of batch_games is not added to
  // batch_percents.
  close_game();
  add_point(tally_.games, books());
  if (first_game_ms_ >= 0) tally_.play_ms = m_.timers.now() - first_game_ms_;
}

}  // namespace zorvane::sim
