#pragma once

#include <array>
#include <cstdint>

#include "core/machine.h"
#include "sim/play/books/play_tally.h"
#include "sim/play/moments/game_figures.h"
#include "sim/play/play_listener.h"
#include "sim/play/work_units.h"

namespace zorvane::sim {

// Keeps the books of a run from what the machine tells of its games: the
// stakes, prizes, payout steps, features, free spins and bad holds as they
// happen. Every session has one.
class BooksKeeper final : public PlayListener {
 public:
  BooksKeeper(const Machine& m, PlayTally& tally, const UnitPlan& plan)
      : m_(m), tally_(tally), plan_(plan) {}

  // Hands the games' figures (--keep) the events that make them, as the
  // books hear them: one listener of the machine's events instead of two,
  // on a path every payout step takes.
  void tell_figures(GameFigures* figures) { figures_ = figures; }

  // Called before every input: a game that the input starts is charted with
  // the books as they stood before it.
  void before_input(const Machine& m, const PlayerInput& input) override;
  // Closes the last game and the books.
  void at_end(const Machine& m) override;

  void game_started(float stake, HoldUse holds) override;
  void free_spin_awarded(FreeSpinAward award) override;
  void free_spin_started(HoldUse holds) override;
  void nudges_awarded(NudgeKind kind, int nudges) override;
  void streak_started(StreakKind kind) override;
  void prize_announced(const Prize& prize) override;
  void payout_step(float amount) override;
  void repeat_offered(RepeatFeature feature) override;
  void repeat_decided(RepeatFeature feature, bool taken) override;
  void transfer_step(int step, float amount) override;
  void bad_hold() override { ++tally_.bad_holds; }

 private:
  // The machine's own books, as a chart point shows them.
  struct Books {
    float drift = 0;
    float streak_pot = 0;
    float actual_percent = 0;
  };

  Books books() const;
  void close_game();
  void add_point(int64_t games, const Books& at);
  // A prize or a streak: what a free spin or a nudge was played for.
  void line_made();
  // The payout steps that follow go to this way's part.
  void pay_to(LineWay way, PrizeSource source);
  void close_way_batch();

  const Machine& m_;
  PlayTally& tally_;
  GameFigures* figures_ = nullptr;
  UnitPlan plan_;
  Books books_before_input_;
  int64_t game_staked_pence_ = 0;
  int64_t game_paid_pence_ = 0;
  int64_t batch_games_ = 0;
  int64_t batch_staked_pence_ = 0;
  int64_t batch_paid_pence_ = 0;
  int64_t first_game_ms_ = -1;
  bool like_it_pending_ = false;
  bool nudging_ = false;
  std::size_t streak_kind_ = 0;
  int64_t streak_total_pence_ = 0;
  std::size_t nudge_kind_ = 0;
  // How the line on the reels came about, the line that lit the running
  // streak, and the part the payout steps go to.
  LineWay line_way_ = LineWay::normal;
  LineWay streak_way_ = LineWay::normal;
  LineWay paying_way_ = LineWay::normal;
  PrizeSource paying_source_ = PrizeSource::line;
  // The award of the free spin the machine owes: the last one given, as an
  // award is withdrawn, if at all, before another can be given.
  FreeSpinAward award_standing_ = FreeSpinAward::dont_hold_any;
  std::array<std::array<int64_t, 2>, kLineWays.size()> batch_way_pence_{};
};

}  // namespace zorvane::sim
