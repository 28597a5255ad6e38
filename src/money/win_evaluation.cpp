#include "money/win_evaluation.h"

#include <span>
#include <string_view>

#include "core/machine.h"
#include "money/cash_ladder.h"
#include "money/game_announcements.h"
#include "money/pay_table.h"
#include "presentation/display.h"
#include "presentation/sound.h"

namespace zorvane {

namespace {

bool in_family(const QString& symbol, std::span<const std::string_view> family) {
  for (std::string_view name : family) {
    if (symbol == latin1(name)) return true;
  }
  return false;
}

bool all_of(const MachineState& s, std::span<const std::string_view> family) {
  return in_family(s.line_symbol1, family) && in_family(s.line_symbol2, family) &&
         in_family(s.line_symbol3, family);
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
  for (const ThreeOfAKind& line : kThreeOfAKind) {
    if (s.line_symbol1 == latin1(line.symbol) && three_alike(s)) {
      s.win_amount = ladder_prize(line.rung);
      if (line.rung == kJackpotRung) s.win_kind = QStringLiteral("jackpot");
      break;
    }
  }
  for (const MixedLine& line : kMixedLines) {
    if (!three_alike(s) && all_of(s, line.family)) s.win_amount = ladder_prize(line.rung);
  }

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
