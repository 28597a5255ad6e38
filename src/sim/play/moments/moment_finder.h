#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/machine_snapshot.h"
#include "sim/play/moments/game_figures.h"
#include "sim/play/moments/kept_moments.h"
#include "sim/play/play_listener.h"
#include "sim/play/work_units.h"

namespace zorvane::sim {

// Paid games between two checkpoints of a machine: the moment confirmer
// plays at most this many games again before the moment it looks at.
inline constexpr int64_t kCheckpointGames = 500;

// Finds the moments worth keeping (`--keep`) in a machine's whole unit,
// at a cost the run barely notices: now and then an image of the machine
// as the player finds it (a checkpoint), each game's figures from its events,
// and a copy of a checkpoint only when a game beats the machine's best. At
// the end of the unit it offers its best to the run.
//
// Under the soak's check it also keeps the game in play whole (the machine
// as it began and every input since), so that a broken rule is recorded
// as it happened, whatever broke it; the check costs far more than that.
class MomentFinder final : public PlayListener {
 public:
  // Given the machine in play as `dark`, the finder keeps its display dark
  // but before each checkpoint, as only a checkpoint's image is ever looked
  // at: lit two games before, and the checkpoint waits until the display
  // has caught up with one lit all along.
  MomentFinder(const UnitPlan& plan, KeptMoments& kept, bool whole_games, Machine* dark = nullptr)
      : plan_(plan), kept_(kept), whole_games_(whole_games), dark_(dark) {}

  void begin(const Machine& m) override;
  void before_input(const Machine& m, const PlayerInput& input) override;
  bool after_input(const Machine& m, const PlayerInput& input, int64_t questions) override;
  void at_end(const Machine& m) override;
  void broke(const Machine& m, const std::string& what) override;

  // The figures of the games, which the books keeper tells the events
  // that make them (BooksKeeper::tell_figures).
  GameFigures& figures() { return figures_; }

 private:
  // Weighs the game that a game started since the last look has ended.
  void look_at_games();
  void take_checkpoint(const Machine& m);
  void weigh(const std::array<int64_t, kFigureMoments>& figures, int64_t game);

  UnitPlan plan_;
  KeptMoments& kept_;
  GameFigures figures_;
  int64_t games_looked_at_ = 0;
  // Two checkpoints, so that the one before the game in play is never
  // overwritten while the game may still become a moment.
  std::array<MachineImage, 2> checkpoints_;
  std::array<int64_t, 2> checkpoint_games_{};
  std::size_t latest_ = 0;
  std::size_t before_game_ = 0;
  bool any_checkpoint_ = false;
  std::array<std::optional<KeptMoment>, kFigureMoments> best_;

  bool whole_games_;
  Machine* dark_;
  MachineImage before_input_;
  // The game in play, whole; before the first paid game, everything since
  // the first checkpoint.
  std::optional<MachineImage> game_start_;
  std::vector<LoggedInput> game_inputs_;
  int64_t games_before_input_ = 0;
  int64_t questions_before_ = 0;
};

// The machine as it stands once the ticks still due at its present moment
// have run, as a replay's last wait runs them.
MachineImage settled(const MachineImage& image);

}  // namespace zorvane::sim
