#pragma once

#include <array>

#include "core/controls.h"
#include "core/images.h"

namespace zorvane {

struct Machine;

struct LadderRung {
  Control lamp;
  Image light;
  Image dark;
  float prize;
};

// Ladder position n (1 to 11) is entry n-1.
inline constexpr std::array<LadderRung, 11> kLadder{{
    {Control::cash1, Image::cash1light, Image::cash1dark, 1.0F},
    {Control::cash2, Image::cash2light, Image::cash2dark, 1.6F},
    {Control::cash3, Image::cash3light, Image::cash3dark, 2.0F},
    {Control::cash4, Image::cash4light, Image::cash4dark, 2.4F},
    {Control::cash5, Image::cash5light, Image::cash5dark, 3.0F},
    {Control::cash6, Image::cash6light, Image::cash6dark, 4.0F},
    {Control::cash7, Image::cash7light, Image::cash7dark, 5.0F},
    {Control::cash8, Image::cash8light, Image::cash8dark, 7.0F},
    {Control::cash9, Image::cash9light, Image::cash9dark, 10.0F},
    {Control::cash10, Image::cash10light, Image::cash10dark, 15.0F},
    {Control::cash11, Image::cash11light, Image::cash11dark, 25.0F},
}};

void light_cash_lamps(Machine& m);
void darken_cash_lamps(Machine& m);

// The pence of a sum of money, from its rounded cents (0 to 99).
int pence_of(float pounds);

// The announcement of a prize: the ladder lamp flashes while the display
// spells WINNER, then the pence bonus is worked out and the payout begins.
void cash_win_Timer(Machine& m);

}  // namespace zorvane
