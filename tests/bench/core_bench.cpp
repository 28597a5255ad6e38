// The core at full speed: every tick handler on machines caught just before
// that handler's tick, and whole paid games with each player.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "core/machine.h"
#include "core/random_source.h"
#include "core/splash.h"
#include "machine/menu_commands.h"
#include "machine/start_up.h"
#include "machine/ticks.h"
#include "sim/play/bots/bot.h"
#include "sim/play/moments/kept_moments.h"
#include "sim/play/play_listener.h"
#include "sim/play/play_runner.h"
#include "sim/play/play_session.h"
#include "storage/saved_files.h"

namespace zorvane {
namespace {

constexpr std::size_t kShotsPerTimer = 24;

// Machines caught just before a tick of each timer, from a boot with the
// splash still counting, the statistics window open, and long runs of both
// players, so every handler meets the states it meets in play.
class TickShots {
 public:
  TickShots() : machine_(outputs_, random_) {
    Software_Form_Load(machine_);
    const SavedValues saved = read_saved_files(machine_);
    Form_Load(machine_, saved.game, saved.scores);
    menu_command(machine_, MenuCommand::statscreen);
    // A quick player ends nudge selections and advice animations before
    // they tick; a slow one lets them run. The drift pot chooses the kind of
    // nudges, so two runs start from a fuller pot.
    struct Run {
      const char* strategy;
      int pause_ms;
      std::optional<float> drift;
    };
    for (const Run& run :
         {Run{"plain", 0, {}}, Run{"plain", 700, {}}, Run{"plain", 700, 8.0F},
          Run{"plain", 700, 12.0F}, Run{"advice", 0, {}}, Run{"advice", 700, {}}}) {
      if (run.drift) machine_.state.drift = *run.drift;
      play(run.strategy, run.pause_ms, 200000);
    }
  }

  const std::vector<Machine>& of(TimerId id) const { return shots_[index_of(id)]; }

 private:
  void keep(TimerId id) {
    std::vector<Machine>& shots = shots_[index_of(id)];
    std::size_t& seen = seen_[index_of(id)];
    // The first ones, then a spread over the whole run.
    if (shots.size() < kShotsPerTimer / 2 || (seen % 1009 == 0 && shots.size() < kShotsPerTimer)) {
      shots.push_back(machine_);
    }
    ++seen;
  }

  void play(const char* strategy, int pause_ms, int ticks) {
    std::unique_ptr<sim::Bot> bot = sim::make_bot(strategy);
    // The player takes `pause_ms` to react to each thing it wants to do.
    std::optional<int64_t> act_at;
    for (int tick = 0; tick < ticks; ++tick) {
      for (int i = 0; i < 8; ++i) {
        const std::optional<PlayerInput> input = bot->next_input(machine_);
        if (!input) {
          act_at.reset();
          break;
        }
        if (!act_at) act_at = machine_.timers.now() + pause_ms;
        if (machine_.timers.now() < *act_at) break;
        perform(machine_, *input);
        act_at.reset();
      }
      const std::optional<int64_t> due = machine_.timers.next_due();
      if (!due) return;
      // Which timer ticks next, asked of a copy of the clock.
      Scheduler probe = machine_.timers;
      if (const std::optional<TimerId> next = probe.take_due(*due)) keep(*next);
      run_next_tick(machine_, *due);
    }
  }

  Outputs outputs_;
  SeededRandom random_{2024};
  Machine machine_;
  std::array<std::vector<Machine>, kTimerCount> shots_;
  std::array<std::size_t, kTimerCount> seen_{};
};

const TickShots& shots() {
  static const TickShots all;
  return all;
}

void BM_TickHandler(benchmark::State& state, TimerId id) {
  const std::vector<Machine>& originals = shots().of(id);
  if (originals.empty()) {
    state.SkipWithError("no machine reached this timer");
    return;
  }
  const TimerHandler handler = timer_handler(id);
  std::vector<std::optional<Machine>> pool(originals.size());
  std::size_t next = pool.size();
  std::vector<double> times;
  for (auto _ : state) {
    if (next == pool.size()) {
      for (std::size_t i = 0; i < pool.size(); ++i) pool[i].emplace(originals[i]);
      next = 0;
    }
    Machine& m = *pool[next++];
    const auto start = std::chrono::steady_clock::now();
    handler(m);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    times.push_back(seconds);
  }
  // The slowest ticks of a shared machine include the moments another
  // program had the processor; the 99th percentile shows the handler.
  std::sort(times.begin(), times.end());
  state.counters["p99_us"] = times[times.size() * 99 / 100] * 1e6;
  state.counters["max_us"] = times.back() * 1e6;
}

void register_tick_handlers() {
  for (const TimerSpec& t : kTimerTable) {
    if (!timer_handler(t.id)) continue;
    benchmark::RegisterBenchmark(("BM_TickHandler/" + std::string(t.name)).c_str(), BM_TickHandler,
                                 t.id)
        ->UseManualTime()
        ->Iterations(kShotsPerTimer * 200)
        ->Unit(benchmark::kMicrosecond);
  }
}

// Paid games per second on one core, tracing off; with `keep`, watched for
// the moments worth keeping as --keep watches them.
void BM_PaidGames(benchmark::State& state, const char* strategy, bool keep) {
  sim::PlaySetup setup;
  setup.strategy = strategy;
  constexpr int64_t kGames = 20000;
  uint64_t seed = 1;
  for (auto _ : state) {
    sim::KeptMoments kept;
    if (keep) setup.keep = &kept;
    const sim::PlayTally tally = sim::play_unit(sim::plan_units(kGames, seed++).front(), setup);
    benchmark::DoNotOptimize(tally.paid_pence);
  }
  state.SetItemsProcessed(state.iterations() * kGames);
}
BENCHMARK_CAPTURE(BM_PaidGames, plain, "plain", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaidGames, plain_kept, "plain", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaidGames, advice, "advice", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaidGames, advice_kept, "advice", true)->Unit(benchmark::kMillisecond);

// The floor no rule can go below: the ticks of the same games as
// BM_PaidGames, taken from the scheduler and handed to handlers that do
// nothing. Between two ticks the running timers are set as the real games
// left them, so the scheduler looks at as many timers as it did there.
// scripts/bench divides the paid games' time by this one.
class TickLog final : public sim::TickListener {
 public:
  struct Tick {
    uint32_t running;
    TimerId id;
  };
  void begin(const Machine& m) override { running_ = m.timers.enabled_mask(); }
  bool after_input(const Machine& m, const PlayerInput& /*input*/, int64_t /*questions*/) override {
    running_ = m.timers.enabled_mask();
    return true;
  }
  void after_tick(const Machine& m, TimerId id) override {
    ticks.push_back({running_, id});
    running_ = m.timers.enabled_mask();
  }
  std::vector<Tick> ticks;

 private:
  uint32_t running_ = 0;
};

void do_nothing(Machine& /*m*/) {}

void BM_Floor(benchmark::State& state, const char* strategy) {
  sim::PlaySetup setup;
  setup.strategy = strategy;
  constexpr int64_t kGames = 20000;
  // The same seeds as BM_PaidGames's first iterations.
  std::vector<std::vector<TickLog::Tick>> runs;
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    TickLog log;
    sim::PlayListener* const listeners[] = {&log};
    sim::play_unit(sim::plan_units(kGames, seed).front(), setup, nullptr, listeners);
    runs.push_back(std::move(log.ticks));
  }
  // Handlers that do nothing, looked up in a table as the real ones are.
  std::array<TimerHandler, kTimerCount> handlers{};
  handlers.fill(&do_nothing);
  Outputs outputs;
  SeededRandom random(1);
  std::size_t run = 0;
  for (auto _ : state) {
    Machine m(outputs, random);
    for (const TickLog::Tick& tick : runs[run++ % runs.size()]) {
      const uint32_t running = m.timers.enabled_mask();
      for (uint32_t change = running ^ tick.running; change != 0; change &= change - 1) {
        const auto id = static_cast<TimerId>(std::countr_zero(change));
        if (tick.running & (1U << index_of(id))) {
          m.timers.enable(id);
        } else {
          m.timers.disable(id);
        }
      }
      const std::optional<TimerId> due = m.timers.take_due(m.timers.now() + 30 * 60 * 1000);
      if (!due) continue;
      handlers[index_of(*due)](m);
      benchmark::DoNotOptimize(m.timers.now());
    }
  }
  state.SetItemsProcessed(state.iterations() * kGames);
}
BENCHMARK_CAPTURE(BM_Floor, plain, "plain")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Floor, advice, "advice")->Unit(benchmark::kMillisecond);

// The same games on one thread and on two, by the clock on the wall.
void BM_PaidGamesOnThreads(benchmark::State& state) {
  sim::PlaySetup setup;
  const auto jobs = static_cast<int>(state.range(0));
  constexpr int64_t kGames = 80000;
  const std::vector<sim::UnitPlan> units = sim::plan_units(kGames, 1, kGames / 8);
  for (auto _ : state) {
    benchmark::DoNotOptimize(sim::play_units(units, setup, jobs).size());
  }
  state.SetItemsProcessed(state.iterations() * kGames);
}
BENCHMARK(BM_PaidGamesOnThreads)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvane

int main(int argc, char** argv) {
  zorvane::register_tick_handlers();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
