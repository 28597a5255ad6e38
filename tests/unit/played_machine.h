#pragma once

#include <QStringList>
#include <array>
#include <sstream>

#include "machine/boot_machine.h"
#include "machine/input.h"
#include "machine/keyboard.h"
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
  sim::TraceWriter trace;
  QueuedRandom random;
  // Tells a recorder of every draw once one listens.
  sim::RecordingRandom listened;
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
  // Returns the input as a script line, or nothing when the player waited.
  QString act(Machine& m) {
    static constexpr std::array<Control, 7> kButtons{
        Control::start, Control::start,   Control::hold1,   Control::hold2,
        Control::hold3, Control::stopper, Control::transfer};
    const uint32_t pick = next() % 10;
    if (pick < kButtons.size()) {
      click(m, kButtons[pick]);
      return sim::click_line(kButtons[pick]);
    }
    if (pick == 7) {
      Form_KeyDown(m, kSpaceKey);
      return sim::key_line(kSpaceKey);
    }
    if (pick == 8) {
      click(m, Control::cancelbutton);
      return sim::click_line(Control::cancelbutton);
    }
    return {};
  }
};

inline constexpr int64_t kStepMs = 250;

// Plays `steps` quarter seconds; with `ticks`, the line of every tick; with
// `recorder`, every tick and input recorded.
inline void play(Machine& m, Player& player, int steps, QStringList* ticks = nullptr,
                 sim::Recorder* recorder = nullptr) {
  for (int i = 0; i < steps; ++i) {
    const int64_t until = m.timers.now() + kStepMs;
    while (const std::optional<TimerId> id = run_next_tick(m, until)) {
      if (ticks) *ticks << sim::tick_line(m, *id);
      if (recorder) recorder->ticked(m, *id);
    }
    const QString line = player.act(m);
    if (recorder && !line.isEmpty()) recorder->input(m, line);
  }
}

}  // namespace zorvane::testing
