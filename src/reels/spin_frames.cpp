/*
 * Paints one spin step's animation frame on each reel from first_reel to 3. One of three tables is
 * chosen by the first reel, so neighbouring reels show frames one apart and each reel's cycle
 * keeps its place whichever reel starts.
 */
#include "reels/spin_frames.h"

#include <array>

#include "core/machine.h"
#include "features/holds.h"

namespace zorvane {

namespace {

constexpr std::array<std::array<Image, 3>, 4> kFramesFromReel1{{
    {Image::effect1, Image::effect2, Image::effect3},
    {Image::effect4, Image::effect1, Image::effect2},
    {Image::effect3, Image::effect4, Image::effect1},
    {Image::effect2, Image::effect3, Image::effect4},
}};
constexpr std::array<std::array<Image, 2>, 4> kFramesFromReel2{{
    {Image::effect1, Image::effect2},
    {Image::effect3, Image::effect4},
    {Image::effect2, Image::effect3},
    {Image::effect4, Image::effect1},
}};
constexpr std::array<Image, 4> kFramesOfReel3{Image::effect1, Image::effect2, Image::effect3,
                                              Image::effect4};

}  // namespace

void show_spin_frames(Machine& m, int first_reel, int step, bool skip_held) {
  // The step must be at least 1: step 1 and step 5 both give row 0, so the frames cycle every four
  // steps.
  const auto row = static_cast<std::size_t>((step - 1) % 4);
  for (int reel = first_reel; reel <= 3; ++reel) {
    if (skip_held && held(m, reel) != 0) continue;
    // The column counts from first_reel, so a skipped held reel keeps its slot; with first_reel 1
    // at step 2, reel 3 shows effect2 whether or not reel 2 is held.
    const auto column = static_cast<std::size_t>(reel - first_reel);
    const Image frame = first_reel == 1   ? kFramesFromReel1[row][column]
                        : first_reel == 2 ? kFramesFromReel2[row][column]
                                          : kFramesOfReel3[row];
    show(m, reel_control(reel), frame);
  }
}

}  // namespace zorvane
