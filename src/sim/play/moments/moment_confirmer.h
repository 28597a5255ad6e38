#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/machine_snapshot.h"
#include "machine/player_input.h"
#include "sim/play/moments/game_figures.h"
#include "sim/play/moments/kept_moments.h"
#include "sim/play/play_listener.h"

namespace zorvane::sim {

// Confirms a kept moment and takes it whole, as the machine is played again
// from the moment's checkpoint: from the input that starts the moment's
// game it keeps the machine as it was, then every input, up to the start of
// the next paid game (or the end of the unit), where it keeps the machine
// again and ends the play; the moment's figure must come back as found.
class MomentConfirmer final : public GameFiguresListener {
 public:
  MomentConfirmer(Moment moment, const KeptMoment& kept);

  void begin(const Machine& m) override { machine_ = &m; }
  void before_input(const Machine& m, const PlayerInput& input) override;
  bool after_input(const Machine& m, const PlayerInput& input, int64_t questions) override;
  void at_end(const Machine& m) override;

  void game_started(float stake, HoldUse holds) override;

  // Why the play did not come back as the moment finder saw it; nothing once
  // the moment was seen whole and as kept.
  std::optional<QString> parted() const;
  const MachineImage& start() const { return start_; }
  const MachineImage& end() const { return end_; }
  const std::vector<LoggedInput>& inputs() const { return inputs_; }

 private:
  void ended(const MachineImage& end, int64_t figure);

  Moment moment_;
  const KeptMoment& kept_;
  const Machine* machine_ = nullptr;
  // The moment's game, counted from the checkpoint.
  int64_t game_;
  MachineImage before_input_;
  MachineImage start_;
  MachineImage end_;
  std::vector<LoggedInput> inputs_;
  int64_t questions_before_ = 0;
  bool started_ = false;
  bool seen_ = false;
  int64_t figure_ = -1;
};

}  // namespace zorvane::sim
