/*
 * Maps each reel's position to the streak symbols it shows on a grid of nine lamps, three rows by
 * three reels. It also keeps a streak colour per reel, which a held reel does not lose.
 */
#include "features/streak_grid.h"

#include <array>

#include "core/machine.h"
#include "features/holds.h"
#include "reels/reel_strip.h"

namespace zorvane {

namespace {

struct GridLight {
  int16_t position;
  // 0 the row above the line, 1 the win line, 2 the row below.
  int row;
  Image picture;
  const char* colour;
};

// Each colour covers three consecutive positions, moving from the row below (2) to the row above
// (0) as the position rises.
constexpr std::array<GridLight, 6> kGridLights{{
    {8, 2, Image::sblue, "blue"},
    {9, 1, Image::sblue, "blue"},
    {10, 0, Image::sblue, "blue"},
    {14, 2, Image::sred, "red"},
    {15, 1, Image::sred, "red"},
    {16, 0, Image::sred, "red"},
}};

}  // namespace

void light_streak_grid(Machine& m) {
  for (int reel = 1; reel <= 3; ++reel) {
    const int16_t position = reel_pos(m, reel);
    for (const GridLight& light : kGridLights) {
      if (light.position != position) continue;
      // Lamps are numbered row by row as row * 3 + reel, so position 15 on reel 2 lights lamp 1 *
      // 3 + 2 = 5, the middle of the line.
      show(m, grid_control(light.row * 3 + reel), light.picture);
      streak_lamp(m, reel) = QLatin1String(light.colour);
    }
  }
}

void clear_streak_grid(Machine& m) {
  for (int lamp = 1; lamp <= 9; ++lamp) show(m, grid_control(lamp), Image::slight);
  for (int reel = 1; reel <= 3; ++reel) {
    if (held(m, reel) == 0) streak_lamp(m, reel).clear();
  }
}

}  // namespace zorvane
