#pragma once

#include <QStringList>
#include <array>
#include <sstream>

#include "machine/keyboard.h"
#include "machine/player_input.h"
#include "machine/start_up.h"
#include "machine/ticks.h"
#include "storage/memory_storage.h"
#include "trace/recorder.h"
#include "trace/trace_writer.h"

namespace zorvane::testing {

// A machine with a trace, booted as the script driver boots it, with money
// enough and books generous enough that every feature comes round.
struct TracedMachine {
  explicit TracedMachine(uint64_t seed)
      : trace(&stream), random(seed), listened(random), m(trace, listened) {
    trace.attach(&m);
    m.storage = &storage;
    boot_machine(m);
  }
  std::ostringstream stream;
  trace::TraceWriter trace;
  QueuedRandom random;
  // Tells a recorder of every draw once one listens.
  trace::RecordingRandom listened;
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
  // The input the player gave, or nothing when the player waited.
  std::optional<PlayerInput> act(Machine& m) {
    static constexpr std::array<Control, 7> kButtons{
        Control::start, Control::start,   Control::hold1,   Control::hold2,
        Control::hold3, Control::stopper, Control::transfer};
    const uint32_t pick = next() % 10;
    std::optional<PlayerInput> input;
    if (pick < kButtons.size()) input = ClickInput{kButtons[pick]};
    if (pick == 7) input = KeyInput{kSpaceKey};
    if (pick == 8) input = ClickInput{Control::cancelbutton};
    if (input) perform(m, *input);
    return input;
  }
};

inline constexpr int64_t kStepMs = 250;

// Plays `steps` quarter seconds; with `ticks`, the line of every tick; with
// `recorder`, every tick and input recorded.
inline void play(Machine& m, Player& player, int steps, QStringList* ticks = nullptr,
                 trace::Recorder* recorder = nullptr) {
  MachineDigests digests;
  for (int i = 0; i < steps; ++i) {
    const int64_t until = m.timers.now() + kStepMs;
    while (const std::optional<TimerId> id = run_next_tick(m, until)) {
      if (ticks) *ticks << trace::tick_line(m, *id, digests);
      if (recorder) recorder->ticked(m, *id);
    }
    const std::optional<PlayerInput> input = player.act(m);
    if (recorder && input) recorder->input(m, *input);
  }
}

}  // namespace zorvane::testing
