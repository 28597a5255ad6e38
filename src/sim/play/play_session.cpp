#include "sim/play/play_session.h"

#include "core/idle.h"
#include "core/machine.h"
#include "core/machine_snapshot.h"
#include "core/memory_storage.h"
#include "core/random_source.h"
#include "machine/boot_machine.h"
#include "machine/ticks.h"
#include "sim/play/bot.h"
#include "sim/play/first_look.h"
#include "sim/play/invariant_check.h"
#include "sim/play/play_observer.h"
#include "sim/play/play_outputs.h"
#include "sim/play/player_input.h"

namespace zorvane::sim {

namespace {

// A person does a few things in a row (hold, hold, start) before the next
// tick; more than this at one moment means the player is going round in
// circles.
constexpr int kMostInputsAtOnce = 8;
// A machine that takes no game for this long has stopped.
constexpr int64_t kLongestWaitMs = 30 * 60 * 1000;
constexpr int64_t kProgressEvery = 1024;

MemoryStorage load_storage(const PlaySetup& setup) {
  MemoryStorage storage;
  if (setup.game_file) storage.files[SavedFile::game] = *setup.game_file;
  if (setup.score_file) storage.files[SavedFile::high_scores] = *setup.score_file;
  return storage;
}

// The last game has been played out: nothing runs, no free spin is owed.
bool played_out(const Machine& m) {
  return machine_is_idle(m) && !m.timers.is_enabled(TimerId::banktocredits) &&
         m.state.like_it_due != QLatin1String("true");
}

[[noreturn]] void stuck(const UnitPlan& plan, const Machine& m, const char* why) {
  throw StuckMachine("unit " + std::to_string(plan.index) + " (seed " + std::to_string(plan.seed) +
                     ") " + why + " at " + std::to_string(m.timers.now()) +
                     " ms with the display reading '" + m.state.display_text.toStdString() + "'");
}

// Ticks due at one moment run together before the player acts, as the
// window runs them, so a recording's waits reach the same points.
bool tick_due_now(const Machine& m) {
  const std::optional<int64_t> next = m.timers.next_due();
  return next && *next <= m.timers.now();
}

}  // namespace

PlayTally play_unit(const UnitPlan& plan, const PlaySetup& setup, std::atomic<int64_t>* progress,
                    const PlayWatch& watch) {
  PlayOutputs outputs(watch.listener);
  SeededRandom random(plan.seed);
  MemoryStorage storage = load_storage(setup);
  Machine m(outputs, random);
  m.storage = &storage;
  std::unique_ptr<Bot> bot = make_bot(setup.strategy);
  if (!bot) throw std::invalid_argument("unknown strategy " + setup.strategy);

  // The machine window loads as it does after the splash, and the boot show
  // runs before the first game; a second look plays on from its image.
  if (!watch.start_from) {
    boot_machine(m);
  } else if (!put_back(m, *watch.start_from)) {
    stuck(plan, m, "cannot take the image it is to play on from");
  }
  PlayTally tally;
  PlayObserver observer(m, tally, plan);
  std::optional<FirstLook> first_look;
  if (setup.keep && !watch.moments) first_look.emplace(plan, *setup.keep, setup.check_invariants);
  MomentWatch* moments = first_look ? &*first_look : watch.moments;
  if (moments) moments->watch(m, observer);
  m.events = moments ? static_cast<GameEvents*>(moments) : &observer;
  std::optional<InvariantCheck> check;
  if (setup.check_invariants) check.emplace(plan, m, moments);
  int64_t last_game_ms = m.timers.now();
  int64_t reported = 0;
  for (;;) {
    for (int i = 0; i < kMostInputsAtOnce; ++i) {
      if (tally.games == plan.games && played_out(m)) {
        observer.finish();
        tally.messages = outputs.messages;
        tally.questions = outputs.questions;
        if (progress) progress->fetch_add(tally.games - reported, std::memory_order_relaxed);
        if (watch.at_end) watch.at_end(m);
        if (moments) moments->at_end(m);
        return tally;
      }
      const std::optional<PlayerInput> input = bot->next_input(m);
      if (!input || tick_due_now(m)) break;
      if (watch.before_input) watch.before_input(m, *input);
      if (moments) moments->before_input(m, *input);
      observer.before_input(*input);
      const int64_t games = tally.games;
      apply(m, *input);
      if (check) check->after_input(m, *input);
      if (watch.after_input) watch.after_input(m, *input);
      if (moments && !moments->after_input(m, *input, outputs.questions)) return tally;
      if (tally.games != games) {
        last_game_ms = m.timers.now();
        if (tally.games > plan.games) stuck(plan, m, "played more games than it was given");
      }
    }
    if (outputs.program_ended) stuck(plan, m, "ended the program");
    if (m.timers.now() - last_game_ms > kLongestWaitMs)
      stuck(plan, m, "took no game for 30 minutes");
    if (progress && tally.games - reported >= kProgressEvery) {
      progress->fetch_add(tally.games - reported, std::memory_order_relaxed);
      reported = tally.games;
    }
    // Straight on to the next due tick: nothing happens in between.
    const std::optional<TimerId> due = m.timers.take_due(m.timers.now() + kLongestWaitMs);
    if (!due) stuck(plan, m, "has no timer running");
    if (TimerHandler handler = timer_handler(*due)) handler(m);
    if (check) check->after_tick(m, *due);
  }
}

}  // namespace zorvane::sim
