#include "sim/play/moments/moment_finder.h"

#include "core/machine.h"
#include "core/random_source.h"
#include "machine/ticks.h"
#include "presentation/display.h"
#include "sim/play/play_outputs.h"
#include "storage/memory_storage.h"

namespace zorvane::sim {

namespace {

// The display is lit this many games before a checkpoint is due: every
// game begins with the credit line, so the display has mostly caught up by
// then, and the checkpoint seldom waits.
constexpr int64_t kLitGames = 2;

}  // namespace

void MomentFinder::begin(const Machine& m) {
  take_checkpoint(m);
  if (dark_) darken_display(*dark_);
}

void MomentFinder::take_checkpoint(const Machine& m) {
  const std::size_t slot = any_checkpoint_ && latest_ == before_game_ ? 1 - latest_ : latest_;
  checkpoints_[slot] = capture(m);
  checkpoint_games_[slot] = figures_.games();
  latest_ = slot;
  if (!any_checkpoint_) before_game_ = slot;
  any_checkpoint_ = true;
  if (whole_games_ && !game_start_) game_start_ = checkpoints_[slot];
}

void MomentFinder::before_input(const Machine& m, const PlayerInput& /*input*/) {
  look_at_games();
  const int64_t since = figures_.games() - checkpoint_games_[latest_];
  if (since >= kCheckpointGames && (!dark_ || display_caught_up(m))) {
    take_checkpoint(m);
    if (dark_) darken_display(*dark_);
  } else if (dark_ && !m.display_watched && since >= kCheckpointGames - kLitGames) {
    light_display(*dark_);
  }
  games_before_input_ = figures_.games();
  // Only a press of an enabled start buys a game.
  if (!whole_games_ || !is_enabled(m, Control::start)) return;
  before_input_ = capture(m);
}

bool MomentFinder::after_input(const Machine& m, const PlayerInput& input, int64_t questions) {
  look_at_games();
  const int64_t asked = questions - questions_before_;
  questions_before_ = questions;
  if (!whole_games_) return true;
  if (figures_.games() != games_before_input_) {
    game_start_ = before_input_;
    game_inputs_.clear();
  }
  game_inputs_.push_back({m.timers.now(), input, asked});
  return true;
}

void MomentFinder::look_at_games() {
  // A paid game starts only on an input of the player's, so one has started
  // at the most since the last look, and no checkpoint was taken since.
  if (figures_.games() == games_looked_at_) return;
  if (games_looked_at_ > 0) weigh(figures_.ended(), figures_.games() - 1);
  games_looked_at_ = figures_.games();
  before_game_ = latest_;
}

void MomentFinder::weigh(const std::array<int64_t, kFigureMoments>& figures, int64_t game) {
  for (std::size_t i = 0; i < kFigureMoments; ++i) {
    std::optional<KeptMoment>& best = best_[i];
    if (figures[i] <= 0 || (best && figures[i] <= best->figure)) continue;
    best.emplace();
    best->unit = plan_.index;
    best->seed = plan_.seed;
    best->game = game;
    best->figure = figures[i];
    best->checkpoint = checkpoints_[before_game_];
    best->checkpoint_games = checkpoint_games_[before_game_];
  }
}

void MomentFinder::at_end(const Machine& m) {
  look_at_games();
  if (figures_.games() > 0) {
    std::array<int64_t, kFigureMoments> figures = figures_.figures(m.timers.now());
    // No paid game follows the last one.
    figures[static_cast<std::size_t>(Moment::longest_wait)] = 0;
    weigh(figures, figures_.games());
  }
  for (std::size_t i = 0; i < kFigureMoments; ++i) {
    if (best_[i]) kept_.offer(kMomentKinds[i].moment, *best_[i]);
  }
}

void MomentFinder::broke(const Machine& m, const std::string& what) {
  look_at_games();
  MachineImage now = capture(m);
  KeptMoment kept;
  kept.unit = plan_.index;
  kept.seed = plan_.seed;
  kept.game = figures_.games();
  kept.figure = 1;
  kept.rule = QString::fromStdString(what);
  kept.checkpoint = game_start_ ? *game_start_ : checkpoints_[before_game_];
  kept.inputs = game_inputs_;
  kept.end = settled(now);
  kept_.offer(Moment::broken_rule, kept);
}

MachineImage settled(const MachineImage& image) {
  PlayOutputs outputs;
  // Takes any image's chance, queued draws and all.
  QueuedRandom random;
  MemoryStorage storage;
  Machine m(outputs, random);
  m.storage = &storage;
  put_back(m, image);
  advance_to(m, m.timers.now());
  return capture(m);
}

}  // namespace zorvane::sim
