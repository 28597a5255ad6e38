#pragma once

#include <QByteArray>
#include <atomic>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "sim/play/books/play_tally.h"
#include "sim/play/work_units.h"

namespace zorvane {
struct MachineImage;
}

namespace zorvane::sim {

class KeptMoments;
class PlayListener;

// What every machine of a run starts from.
struct PlaySetup {
  std::string strategy = "plain";
  // The saved files the machines load, as read from the data folder; a file
  // left out is missing and the machine starts fresh. Each machine keeps its
  // files in memory, so the folder is never written.
  std::optional<QByteArray> game_file;
  std::optional<QByteArray> score_file;
  // Check the machine's rules after every input and tick, and stop at the
  // first one broken (RuleChecker).
  bool check_invariants = false;
  // Where every machine offers its moments worth watching (--keep).
  KeptMoments* keep = nullptr;
  // A moment played again (MomentConfirmer): the machine plays on from this
  // image, taken between two ticks of the unit's first play, instead of
  // booting.
  const MachineImage* start_from = nullptr;
};

// The machine stopped taking games, which a working machine never does.
class StuckMachine : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Plays one work unit: a machine of its own, loaded from the setup, booted
// as the window boots it, with the bot of the strategy at the buttons, until
// the unit's games are played and the last of them has ended, or until a
// listener says it has heard enough. Progress counts the games started, now
// and then.
//
// The machine's events and the points of play reach its listeners side by
// side: those given here first, in their order, then the session's own,
// the moment finder (with `keep`), the books keeper and the rule checker
// (with `check_invariants`).
PlayTally play_unit(const UnitPlan& plan, const PlaySetup& setup,
                    std::atomic<int64_t>* progress = nullptr,
                    std::span<PlayListener* const> listeners = {});

}  // namespace zorvane::sim
