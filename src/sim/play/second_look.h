#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/machine_snapshot.h"
#include "sim/play/game_watch.h"
#include "sim/play/kept_moments.h"
#include "sim/play/player_input.h"

namespace zorvane::sim {

// Watches a machine played again from a kept moment's checkpoint: from the
// input that starts the moment's game it keeps the machine as it was, then
// every input, up to the start of the next paid game (or the end of the
// unit), where it keeps the machine again and ends the play.
class SecondLook final : public GameWatch {
 public:
  SecondLook(Moment moment, const KeptMoment& kept);

  void before_input(const Machine& m, const PlayerInput& input) override;
  bool after_input(const Machine& m, const PlayerInput& input, int64_t questions) override;
  void at_end(const Machine& m) override;

  // Why the play did not come back as the first look saw it; nothing once
  // the moment was seen whole and as kept.
  std::optional<QString> parted() const;
  const MachineImage& start() const { return start_; }
  const MachineImage& end() const { return end_; }
  const std::vector<LoggedInput>& inputs() const { return inputs_; }

 private:
  void game_over() override;
  void ended(const MachineImage& end, int64_t figure);

  Moment moment_;
  const KeptMoment& kept_;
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
