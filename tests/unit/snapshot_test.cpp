#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <map>
#include <set>
#include <sstream>

#include "core/machine_snapshot.h"
#include "core/memory_storage.h"
#include "machine/boot_machine.h"
#include "machine/input.h"
#include "machine/keyboard.h"
#include "machine/ticks.h"
#include "trace/recorder.h"
#include "trace/trace_writer.h"

namespace zorvane {
namespace {

// A machine with a trace, booted as the script driver boots it, with money
// enough and books generous enough that every feature comes round.
struct TracedMachine {
  explicit TracedMachine(uint64_t seed) : trace(&stream), random(seed), m(trace, random) {
    trace.attach(&m);
    m.storage = &storage;
    boot_machine(m);
  }
  std::ostringstream stream;
  sim::TraceWriter trace;
  QueuedRandom random;
  MemoryStorage storage;
  Machine m;
};

// The player: every quarter of a second of play one of the buttons, or a
// key, chosen by a generator of its own that both machines share from the
// moment of the snapshot on.
struct Player {
  uint32_t state;
  uint32_t next() {
    state = state * 1664525U + 1013904223U;
    return state >> 8U;
  }
  void act(Machine& m) {
    static constexpr std::array<Control, 7> kButtons{
        Control::start, Control::start,   Control::hold1,   Control::hold2,
        Control::hold3, Control::stopper, Control::transfer};
    const uint32_t pick = next() % 10;
    if (pick < kButtons.size()) {
      click(m, kButtons[pick]);
    } else if (pick == 7) {
      Form_KeyDown(m, kSpaceKey);
    } else if (pick == 8) {
      click(m, Control::cancelbutton);
    }
  }
};

constexpr int64_t kStepMs = 250;

// Plays `steps` quarter seconds; with `ticks`, the line of every tick.
void play(Machine& m, Player& player, int steps, QStringList* ticks = nullptr) {
  for (int i = 0; i < steps; ++i) {
    const int64_t until = m.timers.now() + kStepMs;
    while (const std::optional<TimerId> id = run_next_tick(m, until)) {
      if (ticks) *ticks << sim::tick_line(m, *id);
    }
    player.act(m);
  }
}

// The kinds of sequence a snapshot can fall in, by the timers that run them.
const std::map<std::string, std::vector<TimerId>>& sequences() {
  static const std::map<std::string, std::vector<TimerId>> kinds{
      {"spin",
       {TimerId::spinreel1, TimerId::spinreel2, TimerId::spinreel3, TimerId::reelspin1,
        TimerId::reelspin2, TimerId::reelspin3}},
      {"payout", {TimerId::cash_win}},
      {"nudge selection", {TimerId::skill_nudges, TimerId::pseudo_nudges, TimerId::nudgetimer}},
      {"streak",
       {TimerId::start_winstreak, TimerId::redstreak, TimerId::bluestreak, TimerId::mixedstreak}},
      {"repeat chance", {TimerId::start_repeatchance, TimerId::yes_no, TimerId::yes_no2}},
      {"transfer", {TimerId::banktocredits}},
      {"message animation",
       {TimerId::ilikeit, TimerId::newbonuswin, TimerId::dontholdany, TimerId::letemspin,
        TimerId::addnudges}},
  };
  return kinds;
}

TEST(Snapshot, ARestoredMachinePlaysOnTickForTickInEveryKindOfSequence) {
  TracedMachine original(11);
  original.m.state.credits = 2000;
  original.m.state.drift = 40;
  Player player{7};
  std::set<std::string> caught;
  for (int point = 0; point < 120; ++point) {
    play(original.m, player, 9);
    const QByteArray text = snapshot_text(capture(original.m));
    for (const auto& [kind, timers] : sequences()) {
      for (const TimerId t : timers) {
        if (original.m.timers.is_enabled(t)) caught.insert(kind);
      }
    }

    TracedMachine restored(999);
    auto read = read_snapshot(text);
    ASSERT_TRUE(std::holds_alternative<MachineImage>(read))
        << "snapshot " << point << ": line " << std::get<SnapshotError>(read).line << ": "
        << std::get<SnapshotError>(read).reason.toStdString();
    ASSERT_TRUE(put_back(restored.m, std::get<MachineImage>(read)));
    EXPECT_EQ(snapshot_text(capture(restored.m)), text);

    const std::size_t from = original.stream.str().size();
    restored.stream.str({});
    Player original_player = player;
    Player restored_player = player;
    QStringList original_ticks;
    QStringList restored_ticks;
    TracedMachine& go_on = original;
    // The original goes on and is then put back where it was, so the game
    // continues from the snapshot for the next point as well.
    const MachineImage before = capture(go_on.m);
    play(go_on.m, original_player, 24, &original_ticks);
    play(restored.m, restored_player, 24, &restored_ticks);
    ASSERT_EQ(restored_ticks, original_ticks) << "snapshot " << point;
    ASSERT_EQ(restored.stream.str(), original.stream.str().substr(from)) << "snapshot " << point;
    ASSERT_TRUE(put_back(go_on.m, before));
  }
  for (const auto& entry : sequences()) {
    EXPECT_TRUE(caught.count(entry.first)) << "no snapshot fell in a " << entry.first;
  }
}

}  // namespace
}  // namespace zorvane
