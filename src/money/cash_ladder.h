#pragma once

#include <array>

#include "core/controls.h"
#include "core/images.h"
#include "money/pay_table.h"

namespace zorvane {

struct Machine;

// The lamp of each ladder position and its lit and unlit pictures; the
// prizes are the pay table's.
struct LadderRung {
  Control lamp;
  Image light;
  Image dark;
};

// Ladder position n (1 to 11) is entry n-1.
inline constexpr std::array<LadderRung, kLadderRungs> kLadder{{
    {Control::cash1, Image::cash1light, Image::cash1dark},
    {Control::cash2, Image::cash2light, Image::cash2dark},
    {Control::cash3, Image::cash3light, Image::cash3dark},
    {Control::cash4, Image::cash4light, Image::cash4dark},
    {Control::cash5, Image::cash5light, Image::cash5dark},
    {Control::cash6, Image::cash6light, Image::cash6dark},
    {Control::cash7, Image::cash7light, Image::cash7dark},
    {Control::cash8, Image::cash8light, Image::cash8dark},
    {Control::cash9, Image::cash9light, Image::cash9dark},
    {Control::cash10, Image::cash10light, Image::cash10dark},
    {Control::cash11, Image::cash11light, Image::cash11dark},
}};

void light_cash_lamps(Machine& m);
void darken_cash_lamps(Machine& m);

// The pence of a sum of money, from its rounded cents (0 to 99).
int pence_of(float pounds);

// The announcement of a prize: the ladder lamp flashes while the display
// spells WINNER, then the pence bonus is worked out and the payout begins.
void cash_win_Timer(Machine& m);

}  // namespace zorvane
