#pragma once

#include <QString>
#include <array>
#include <span>
#include <string_view>

#include "core/images.h"

namespace zorvane {

// Every prize the machine pays, the lines that win them, and the streaks:
// the rules and the simulator's players read them from here alike.
//
// Sums are kept in whole pence. The machine's books hold single-precision
// pounds and the simulator reckons in double; dividing the pence by 100 in
// either gives each the nearest value to the printed price, as a written
// 1.6F or 1.6 would.

// The cash ladder, lamp cash1 (£1) up to cash11 (the £25 jackpot). Every
// cash prize is one of these; ladder position n is entry n-1.
inline constexpr std::array<int, 11> kLadderPence{100, 160, 200,  240,  300, 400,
                                                  500, 700, 1000, 1500, 2500};
inline constexpr int kLadderRungs = static_cast<int>(kLadderPence.size());
inline constexpr int kJackpotRung = 11;

// A sum of the tables as the machine's books hold it.
constexpr float pounds(int pence) {
  return static_cast<float>(pence) / 100.0F;
}

constexpr int ladder_pence(int rung) {
  return kLadderPence[static_cast<std::size_t>(rung - 1)];
}
constexpr float ladder_prize(int rung) {
  return pounds(ladder_pence(rung));
}

// The ladder position whose prize is exactly `pounds`, or 0 for none.
constexpr int ladder_rung_of(float pounds) {
  for (int rung = 1; rung <= kLadderRungs; ++rung) {
    if (ladder_prize(rung) == pounds) return rung;
  }
  return 0;
}

// A line pays only when all three reels show a paying combination. Three of
// a kind first, in the order the machine tests them, with the ladder
// position each pays.
struct ThreeOfAKind {
  std::string_view symbol;
  int rung;
};
inline constexpr std::array<ThreeOfAKind, 9> kThreeOfAKind{{
    {"cherry", 3},
    {"bell", kJackpotRung},
    {"rseven", 10},
    {"bseven", 9},
    {"pound", 1},
    {"melon", 5},
    {"gbar", 6},
    {"ybar", 7},
    {"rbar", 8},
}};

// Then the mixes: all three reels from one family, but not three of one
// colour. The sevens are tested before the bars.
inline constexpr std::array<std::string_view, 2> kSevens{"rseven", "bseven"};
inline constexpr std::array<std::string_view, 3> kBars{"gbar", "ybar", "rbar"};
struct MixedLine {
  std::span<const std::string_view> family;
  int rung;
};
inline constexpr std::array<MixedLine, 2> kMixedLines{{
    {kSevens, 2},
    {kBars, 4},
}};

// The line a streak spin shows for each ladder position (entry n-1): the
// picture and win-line symbol of reels 1, 2 and 3. Each is a line the pay
// table above pays with that position's prize.
struct StreakFace {
  Image picture;
  std::string_view symbol;
};
using StreakLine = std::array<StreakFace, 3>;
inline constexpr std::array<StreakLine, kLadderRungs> kStreakLines{{
    {{{Image::mps, "pound"}, {Image::mps, "pound"}, {Image::mps, "pound"}}},
    {{{Image::msp, "rseven"}, {Image::psb, "bseven"}, {Image::msp, "rseven"}}},
    {{{Image::pcb, "cherry"}, {Image::pcb, "cherry"}, {Image::pcb, "cherry"}}},
    {{{Image::pbs, "gbar"}, {Image::sbc, "ybar"}, {Image::psc, "rbar"}}},
    {{{Image::cmp, "melon"}, {Image::cmp, "melon"}, {Image::cmp, "melon"}}},
    {{{Image::pbs, "gbar"}, {Image::pbs, "gbar"}, {Image::pbs, "gbar"}}},
    {{{Image::sbc, "ybar"}, {Image::sbc, "ybar"}, {Image::sbc, "ybar"}}},
    {{{Image::psc, "rbar"}, {Image::psc, "rbar"}, {Image::psc, "rbar"}}},
    {{{Image::psb, "bseven"}, {Image::psb, "bseven"}, {Image::psb, "bseven"}}},
    {{{Image::msp, "rseven"}, {Image::msp, "rseven"}, {Image::msp, "rseven"}}},
    {{{Image::cbp, "bell"}, {Image::cbp, "bell"}, {Image::cbp, "bell"}}},
}};

// The streaks by colour: a streak spin draws a ladder position from 1 up to
// `highest_rung`, and the repeat chance lands on YES while the streak's total
// is at most `limit_pence`.
struct StreakPrizes {
  std::string_view kind;
  int highest_rung;
  int limit_pence;
};
inline constexpr std::array<StreakPrizes, 3> kStreaks{{
    {"mixed", 5, 700},
    {"blue", 8, 1200},
    {"red", kJackpotRung, 2000},
}};

// The streak of a colour ("red", "blue", "mixed"); nothing for another text.
constexpr const StreakPrizes* streak_prizes(std::string_view kind) {
  for (const StreakPrizes& streak : kStreaks) {
    if (streak.kind == kind) return &streak;
  }
  return nullptr;
}

// A name of the tables as the machine's texts compare with it.
inline QLatin1String latin1(std::string_view name) {
  return QLatin1String(name.data(), static_cast<qsizetype>(name.size()));
}

// Whether a text of the machine, or a name read off the glass, is `name`.
inline bool is_named(const QString& text, std::string_view name) {
  return text == latin1(name);
}
constexpr bool is_named(std::string_view text, std::string_view name) {
  return text == name;
}

inline const StreakPrizes* streak_prizes(const QString& kind) {
  for (const StreakPrizes& streak : kStreaks) {
    if (kind == latin1(streak.kind)) return &streak;
  }
  return nullptr;
}

}  // namespace zorvane
