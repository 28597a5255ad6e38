#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string_view>

#include "core/images.h"

namespace zorvane {

struct Machine;

struct StripPosition {
  Image picture;
  // The symbol on the win line.
  std::string_view symbol;
  // "blue" or "red" when a streak S is in the reel's window, else empty.
  std::string_view streak_lamp;
};

inline constexpr int kStripLength = 16;

// One loop shared by all three reels; entry p-1 is position p.
inline constexpr std::array<StripPosition, kStripLength> kStrip{{
    {Image::cbp, "bell", ""},
    {Image::bps, "pound", ""},
    {Image::psb, "bseven", ""},
    {Image::sbc, "ybar", ""},
    {Image::bcm, "cherry", ""},
    {Image::cmp, "melon", ""},
    {Image::mps, "pound", ""},
    {Image::psc, "rbar", "blue"},
    {Image::scp, "blue", "blue"},
    {Image::cpb, "pound", "blue"},
    {Image::pbs, "gbar", ""},
    {Image::bsm, "bseven", ""},
    {Image::sms, "melon", ""},
    {Image::msp, "rseven", "red"},
    {Image::spc, "red", "red"},
    {Image::pcb, "cherry", "red"},
}};

constexpr bool is_strip_position(int position) {
  return position >= 1 && position <= kStripLength;
}

// Reels are numbered 1 to 3.
int16_t& reel_pos(Machine& m, int reel);
QString& line_symbol(Machine& m, int reel);
QString& streak_lamp(Machine& m, int reel);

// Shows one reel at its current position with the win-line symbol and streak
// lamp that go with it. A position off the strip leaves the reel untouched.
void show_reel(Machine& m, int reel);
void draw_reels(Machine& m);

// Two symbols are alike when their last three characters agree: the bars
// form one family, the sevens another. The machine asks of its texts, the
// simulator's players of the names they read off the glass.
template <typename Text>
constexpr bool is_like(const Text& a, const Text& b) {
  using Size = decltype(a.size());
  const Size tail_a = a.size() < 3 ? a.size() : Size{3};
  const Size tail_b = b.size() < 3 ? b.size() : Size{3};
  if (tail_a != tail_b) return false;
  for (Size k = 0; k < tail_a; ++k) {
    if (a[a.size() - tail_a + k] != b[b.size() - tail_b + k]) return false;
  }
  return true;
}

}  // namespace zorvane
