#include "sim/play/play_session.h"

#include "core/idle.h"
#include "core/machine.h"
#include "core/machine_snapshot.h"
#include "core/random_source.h"
#include "machine/player_input.h"
#include "machine/start_up.h"
#include "machine/ticks.h"
#include "presentation/display.h"
#include "sim/play/books/books_keeper.h"
#include "sim/play/bots/bot.h"
#include "sim/play/moments/moment_finder.h"
#include "sim/play/play_outputs.h"
#include "sim/play/soak/rule_checker.h"
#include "storage/memory_storage.h"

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

// The machine holds one GameEvents: this one hands each event on to every
// listener, in order. A session with a single listener hands the machine
// that listener instead.
class EveryListener final : public GameEvents {
 public:
  explicit EveryListener(const std::vector<PlayListener*>& listeners) : listeners_(listeners) {}

  void game_started(float stake, HoldUse holds) override {
    for (PlayListener* l : listeners_) l->game_started(stake, holds);
  }
  void free_spin_awarded(FreeSpinAward award) override {
    for (PlayListener* l : listeners_) l->free_spin_awarded(award);
  }
  void free_spin_started(HoldUse holds) override {
    for (PlayListener* l : listeners_) l->free_spin_started(holds);
  }
  void nudges_awarded(NudgeKind kind, int nudges) override {
    for (PlayListener* l : listeners_) l->nudges_awarded(kind, nudges);
  }
  void streak_started(StreakKind kind) override {
    for (PlayListener* l : listeners_) l->streak_started(kind);
  }
  void prize_announced(const Prize& prize) override {
    for (PlayListener* l : listeners_) l->prize_announced(prize);
  }
  void payout_step(float amount) override {
    for (PlayListener* l : listeners_) l->payout_step(amount);
  }
  void repeat_offered(RepeatFeature feature) override {
    for (PlayListener* l : listeners_) l->repeat_offered(feature);
  }
  void repeat_decided(RepeatFeature feature, bool taken) override {
    for (PlayListener* l : listeners_) l->repeat_decided(feature, taken);
  }
  void transfer_step(int step, float amount) override {
    for (PlayListener* l : listeners_) l->transfer_step(step, amount);
  }
  void bad_hold() override {
    for (PlayListener* l : listeners_) l->bad_hold();
  }

 private:
  const std::vector<PlayListener*>& listeners_;
};

// Plays until the unit's games are played out or a listener has heard
// enough; the tally is the books keeper's.
void play(const UnitPlan& plan, Machine& m, Bot& bot, const PlayOutputs& outputs,
          const PlayTally& tally, std::atomic<int64_t>* progress,
          const std::vector<PlayListener*>& listeners) {
  std::vector<TickListener*> hear_ticks;
  for (PlayListener* l : listeners) {
    if (auto* t = dynamic_cast<TickListener*>(l)) hear_ticks.push_back(t);
  }
  int64_t last_game_ms = m.timers.now();
  int64_t reported = 0;
  for (;;) {
    for (int i = 0; i < kMostInputsAtOnce; ++i) {
      if (tally.games == plan.games && played_out(m)) {
        for (PlayListener* l : listeners) l->at_end(m);
        if (progress) progress->fetch_add(tally.games - reported, std::memory_order_relaxed);
        return;
      }
      const std::optional<PlayerInput> input = bot.next_input(m);
      if (!input || tick_due_now(m)) break;
      for (PlayListener* l : listeners) l->before_input(m, *input);
      const int64_t games = tally.games;
      perform(m, *input);
      bool go_on = true;
      for (PlayListener* l : listeners)
        go_on = l->after_input(m, *input, outputs.questions) && go_on;
      if (!go_on) return;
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
    for (TickListener* l : hear_ticks) l->after_tick(m, *due);
  }
}

// With `may_go_dark` the display is kept dark as long as nobody looks at
// it: all along without `keep`, between the moment finder's checkpoints
// with it.
PlayTally play_watched(const UnitPlan& plan, const PlaySetup& setup, bool may_go_dark,
                       std::atomic<int64_t>* progress, std::span<PlayListener* const> listeners) {
  PlayOutputs outputs;
  SeededRandom random(plan.seed);
  MemoryStorage storage = load_storage(setup);
  Machine m(outputs, random);
  m.storage = &storage;
  if (may_go_dark && !setup.keep) darken_display(m);
  std::unique_ptr<Bot> bot = make_bot(setup.strategy);
  if (!bot) throw std::invalid_argument("unknown strategy " + setup.strategy);

  // The machine window loads as it does after the splash, and the boot show
  // runs before the first game; a moment played again plays on from its
  // image.
  if (!setup.start_from) {
    boot_machine(m);
  } else if (!put_back(m, *setup.start_from)) {
    stuck(plan, m, "cannot take the image it is to play on from");
  }
  PlayTally tally;
  BooksKeeper books(m, tally, plan);
  std::optional<MomentFinder> finder;
  if (setup.keep) {
    finder.emplace(plan, *setup.keep, setup.check_invariants, may_go_dark ? &m : nullptr);
  }
  std::vector<PlayListener*> all(listeners.begin(), listeners.end());
  if (finder) {
    all.push_back(&*finder);
    books.tell_figures(&finder->figures());
  }
  all.push_back(&books);
  std::optional<RuleChecker> rules;
  // The finder hears the games' events through the books keeper.
  std::vector<PlayListener*> hear_events;
  EveryListener every(hear_events);
  try {
    for (PlayListener* l : all) l->begin(m);
    // The checker takes the machine as the others begin with it, and comes
    // last, so that the moment finder has heard the input that broke a rule
    // and keeps it in the broken rule's recording.
    if (setup.check_invariants) all.push_back(&rules.emplace(plan, m));
    const PlayListener* finding = finder ? &*finder : nullptr;
    for (PlayListener* l : all) {
      if (l != finding) hear_events.push_back(l);
    }
    m.events = hear_events.size() == 1 ? static_cast<GameEvents*>(hear_events.front()) : &every;
    play(plan, m, *bot, outputs, tally, progress, all);
  } catch (const BrokenInvariant& e) {
    for (PlayListener* l : all) l->broke(m, e.what());
    throw;
  }
  tally.messages = outputs.messages;
  tally.questions = outputs.questions;
  return tally;
}

}  // namespace

PlayTally play_unit(const UnitPlan& plan, const PlaySetup& setup, std::atomic<int64_t>* progress,
                    std::span<PlayListener* const> listeners) {
  // Nobody looks at the display when nobody else listens and nobody checks
  // the machine's images after every input.
  if (!listeners.empty() || setup.check_invariants)
    return play_watched(plan, setup, false, progress, listeners);
  try {
    return play_watched(plan, setup, true, progress, listeners);
  } catch (const StuckMachine&) {
    // The stuck machine's message tells what its display reads: the same
    // games played again with the display lit stop at the same point.
    return play_watched(plan, setup, false, nullptr, listeners);
  }
}

}  // namespace zorvane::sim
