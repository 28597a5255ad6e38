#pragma once

#include <QByteArray>
#include <atomic>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "sim/play/play_tally.h"
#include "sim/play/work_units.h"

namespace zorvane {
struct Machine;
struct MachineImage;
class Outputs;
}  // namespace zorvane

namespace zorvane::sim {

struct PlayerInput;
class KeptMoments;
class MomentWatch;

// What every machine of a run starts from.
struct PlaySetup {
  std::string strategy = "plain";
  // The saved files the machines load, as read from the data folder; a file
  // left out is missing and the machine starts fresh. Each machine keeps its
  // files in memory, so the folder is never written.
  std::optional<QByteArray> game_file;
  std::optional<QByteArray> score_file;
  // Check the machine's rules after every input and tick, and stop at the
  // first one broken (InvariantCheck).
  bool check_invariants = false;
  // Where every machine offers its moments worth watching (--keep).
  KeptMoments* keep = nullptr;
};

// Hooks for tests: hear of every tick and input, or trace the machine.
struct PlayWatch {
  Outputs* listener = nullptr;
  // Called with the machine as the player finds it, before the input, and
  // as the input leaves it.
  std::function<void(const Machine&, const PlayerInput&)> before_input;
  std::function<void(const Machine&, const PlayerInput&)> after_input;
  std::function<void(const Machine&)> at_end;
  // A second look at part of a unit: the machine plays on from this image,
  // taken between two ticks of the unit's first play, instead of booting,
  // and the watch sees it until it says it has seen enough.
  const MachineImage* start_from = nullptr;
  MomentWatch* moments = nullptr;
};

// The machine stopped taking games, which a working machine never does.
class StuckMachine : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Plays one work unit: a machine of its own, loaded from the setup, booted
// as the window boots it, with the bot of the strategy at the buttons, until
// the unit's games are played and the last of them has ended. Progress
// counts the games started, now and then.
PlayTally play_unit(const UnitPlan& plan, const PlaySetup& setup,
                    std::atomic<int64_t>* progress = nullptr, const PlayWatch& watch = {});

}  // namespace zorvane::sim
