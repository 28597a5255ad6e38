/*
 * Keeps, per moment kind, this unit's paid game with the largest figure and the checkpoint taken
 * before that game began. Of two checkpoint slots, the one in force when a game started survives
 * that game; each game is weighed as the next starts, and once more at the end.
 */
#include "sim/play/first_look.h"

#include "core/machine.h"

namespace zorvane::sim {

void FirstLook::between_ticks(const Machine& m) {
  // Checkpoints come at least kCheckpointGames paid games apart; the first one is always taken.
  if (any_checkpoint_ && games_ - checkpoint_games_[latest_] < kCheckpointGames) return;
  // The slot in force at the game's start is spared by writing into the other one.
  const std::size_t slot = any_checkpoint_ && latest_ == before_game_ ? 1 - latest_ : latest_;
  checkpoints_[slot] = capture(m);
  checkpoint_games_[slot] = games_;
  latest_ = slot;
  if (!any_checkpoint_) before_game_ = slot;
  any_checkpoint_ = true;
}

void FirstLook::game_started(float stake, HoldUse holds) {
  // The base closes the previous game first, so it is weighed with its own checkpoint before this
  // line moves it.
  GameWatch::game_started(stake, holds);
  before_game_ = latest_;
}

void FirstLook::game_over() {
  weigh(figures_.figures(machine().timers.now()));
}

void FirstLook::weigh(const std::array<int64_t, kFigureMoments>& figures) {
  for (std::size_t i = 0; i < kFigureMoments; ++i) {
    std::optional<KeptMoment>& best = best_[i];
    // Only a positive figure above the best counts, so a tie keeps the earlier game.
    if (figures[i] <= 0 || (best && figures[i] <= best->figure)) continue;
    best = KeptMoment{plan_.index,
                      plan_.seed,
                      games_,
                      figures[i],
                      {},
                      checkpoints_[before_game_],
                      checkpoint_games_[before_game_]};
  }
}

void FirstLook::at_end(const Machine& m) {
  if (games_ > 0) {
    std::array<int64_t, kFigureMoments> figures = figures_.figures(m.timers.now());
    // No paid game follows the last one.
    figures[static_cast<std::size_t>(Moment::longest_wait)] = 0;
    weigh(figures);
  }
  for (std::size_t i = 0; i < kFigureMoments; ++i) {
    if (best_[i]) kept_.offer(kMomentKinds[i].moment, *best_[i]);
  }
}

void FirstLook::broke(const Machine& m, const std::string& what) {
  // A machine loaded with a rule broken has had no checkpoint yet: the
  // moment is the machine as it stands.
  if (!any_checkpoint_) between_ticks(m);
  kept_.offer(Moment::broken_rule,
              KeptMoment{plan_.index, plan_.seed, games_, 1, QString::fromStdString(what),
                         checkpoints_[before_game_], checkpoint_games_[before_game_]});
}

}  // namespace zorvane::sim
