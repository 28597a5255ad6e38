#include "sim/play/bots/advice_bot.h"

#include "core/machine.h"
#include "features/holds.h"
#include "machine/keyboard.h"
#include "reels/reel_strip.h"
#include "sim/play/bots/nudge_planner.h"
#include "sim/play/bots/player_habits.h"
#include "sim/play/soak/line_reckoning.h"

namespace zorvane::sim {

namespace {

bool is_true(const QString& flag) {
  return flag == QLatin1String("true");
}

// Holds are offered and nothing speaks against holding: no advice to hold
// nothing, no free spin already promised.
bool free_to_hold(const Machine& m) {
  const MachineState& s = m.state;
  return s.hold_enabled == -1 && s.nudges == 0 && !is_true(s.dont_hold) && !is_true(s.bad_hold) &&
         !is_true(s.like_it_due) && s.pair_holds != 3;
}

// The next hold of the best like pair on the line, if a reel of it is
// still free.
std::optional<PlayerInput> pair_hold(const Machine& m) {
  if (!free_to_hold(m)) return std::nullopt;
  const LineReading line = read_line(m);
  constexpr std::array<std::array<int, 3>, 3> kPairs{{{1, 2, 3}, {1, 3, 2}, {2, 3, 1}}};
  const std::array<int, 3>* best = nullptr;
  double best_worth = -1;
  for (const std::array<int, 3>& pair : kPairs) {
    const auto a = static_cast<std::size_t>(pair[0] - 1);
    const auto b = static_cast<std::size_t>(pair[1] - 1);
    if (!is_like(line[a].symbol, line[b].symbol) || held(m, pair[2]) != 0) continue;
    LineReading done = line;
    done[static_cast<std::size_t>(pair[2] - 1)] = line[a];
    if (const double worth = line_worth(done); worth > best_worth) {
      best = &pair;
      best_worth = worth;
    }
  }
  if (best == nullptr) return std::nullopt;
  for (int i = 0; i < 2; ++i) {
    const int reel = (*best)[static_cast<std::size_t>(i)];
    if (held(m, reel) == 0) return PlayerInput{KeyInput{hold_key(reel)}};
  }
  return std::nullopt;
}

}  // namespace

std::optional<PlayerInput> AdviceBot::next_input(const Machine& m) {
  if (std::optional<PlayerInput> coins = top_up(m, true)) return coins;
  if (repeat_chance_open(m)) return PlayerInput{KeyInput{kSpaceKey}};
  if (nudging(m)) {
    const NudgePlan plan = plan_nudges(read_nudge_situation(m));
    if (plan.reels.empty() || !is_enabled(m, hold_control(plan.reels.front()))) return std::nullopt;
    return PlayerInput{KeyInput{hold_key(plan.reels.front())}};
  }
  if (m.timers.is_enabled(TimerId::skill_nudges)) {
    // The light counts 1 to 5 and round again; the count it shows is given.
    if (shows(m, Control::nudgepanel, Image::nudge5) && is_enabled(m, Control::start)) {
      return PlayerInput{KeyInput{kSpaceKey}};
    }
    return std::nullopt;
  }
  if (!start_would_play(m)) return std::nullopt;
  if (std::optional<PlayerInput> hold = pair_hold(m)) return hold;
  return PlayerInput{KeyInput{kSpaceKey}};
}

}  // namespace zorvane::sim
