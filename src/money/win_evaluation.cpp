#include "money/win_evaluation.h"

#include <array>

#include "core/machine.h"
#include "money/cash_ladder.h"
#include "money/game_announcements.h"
#include "presentation/display.h"
#include "presentation/sound.h"

namespace zorvane {

namespace {

struct LinePrize {
  const char* symbol;
  float prize;
};

// Three of a kind, tested in this order.
constexpr std::array<LinePrize, 9> kThreeOfAKind{{
    {"cherry", 2.0F},
    {"bell", 25.0F},
    {"rseven", 15.0F},
    {"bseven", 10.0F},
    {"pound", 1.0F},
    {"melon", 3.0F},
    {"gbar", 4.0F},
    {"ybar", 5.0F},
    {"rbar", 7.0F},
}};
constexpr float kMixedSevens = 1.6F;
constexpr float kMixedBars = 2.4F;

bool all_of(const MachineState& s, std::initializer_list<const char*> family) {
  const auto in_family = [&](const QString& symbol) {
    for (const char* name : family) {
      if (symbol == QLatin1String(name)) return true;
    }
    return false;
  };
  return in_family(s.line_symbol1) && in_family(s.line_symbol2) && in_family(s.line_symbol3);
}

bool three_alike(const MachineState& s) {
  return s.line_symbol1 == s.line_symbol2 && s.line_symbol2 == s.line_symbol3;
}

bool lamp_lit(const QString& lamp) {
  return lamp == QLatin1String("red") || lamp == QLatin1String("blue");
}

void start_streak(Machine& m, const char* kind, const char* title) {
  MachineState& s = m.state;
  s.hold_enabled = 0;
  s.nudges = 0;
  s.streak_kind = QLatin1String(kind);
  s.win_kind = QStringLiteral("winstreak");
  announce_streak_started(m, s.streak_kind);
  if (title != nullptr) {
    s.display_text = QLatin1String(title);
    refresh_display(m);
  }
  m.timers.enable(TimerId::start_winstreak);
}

}  // namespace

void evaluate_win(Machine& m) {
  MachineState& s = m.state;
  for (const LinePrize& p : kThreeOfAKind) {
    if (s.line_symbol1 == QLatin1String(p.symbol) && three_alike(s)) {
      s.win_amount = p.prize;
      if (p.prize == 25.0F) s.win_kind = QStringLiteral("jackpot");
      break;
    }
  }
  if (!three_alike(s) && all_of(s, {"rseven", "bseven"})) s.win_amount = kMixedSevens;
  if (!three_alike(s) && all_of(s, {"gbar", "ybar", "rbar"})) s.win_amount = kMixedBars;

  const QString& l1 = s.streak_lamp1;
  const QString& l2 = s.streak_lamp2;
  const QString& l3 = s.streak_lamp3;
  const QLatin1String red("red");
  const QLatin1String blue("blue");
  if (l1 == red && l2 == red && l3 == red) {
    start_streak(m, "red", "      * RED STREAK *");
    return;
  }
  if (l1 == blue && l2 == blue && l3 == blue) {
    start_streak(m, "blue", nullptr);
    return;
  }
  if (lamp_lit(l1) && lamp_lit(l2) && lamp_lit(l3)) {
    start_streak(m, "mixed", "     * MIXED STREAK *");
    return;
  }

  if (s.win_amount < 1) return;
  s.pair_holds = 0;
  s.hold_enabled = 0;
  s.nudges = 0;
  play_sound(m, QStringLiteral("winner.wav"));
  s.last_win = s.win_amount;
  set_enabled(m, Control::start, false);
  darken_cash_lamps(m);
  announce_prize(m, PrizeSource::line, s.last_win);
  m.timers.enable(TimerId::cash_win);
}

}  // namespace zorvane
