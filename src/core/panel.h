#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "core/controls.h"
#include "core/images.h"

namespace zorvane {

// The observable face of the machine: which library picture each control
// shows, whether it takes clicks, and the option check marks. Only the
// window knows how these look.
struct Panel {
  struct ControlFace {
    Image image = Image::unset;
    bool enabled = true;
  };

  Panel();

  std::array<ControlFace, kControlCount> controls{};
  std::array<Image, kDisplayCells> cells{};
  std::array<bool, kMenuCheckCount> checks{};

  Image image(Control c) const { return controls[index_of(c)].image; }
  bool enabled(Control c) const { return controls[index_of(c)].enabled; }
  bool checked(MenuCheck m) const { return checks[static_cast<std::size_t>(m)]; }
};

// The characters the display's cells were last drawn from, and the cells
// as that drawing left them. A refresh whose cells still read so redraws
// only the cells whose character has changed: the others would be drawn
// to what they already show. It saves most of the glyph look-ups of a
// refresh, as most ticks of a payout or a message change a few cells.
// The cells it holds make it check itself, so whatever else sets the cells
// (a fresh start, a snapshot put back) needs no word with it.
struct DrawnDisplay {
  // Compared in runs of four characters, one machine word each; the last
  // run ends in two blanks that are never drawn.
  static constexpr std::size_t kRun = sizeof(uint64_t) / sizeof(char16_t);
  static constexpr std::size_t kRuns = (kDisplayCells + kRun - 1) / kRun;
  using Characters = std::array<char16_t, kRuns * kRun>;

  static uint64_t run_of(const Characters& characters, std::size_t run) {
    uint64_t word = 0;
    std::memcpy(&word, &characters[run * kRun], sizeof word);
    return word;
  }
  uint64_t run(std::size_t run) const { return run_of(characters, run); }

  Characters characters{};
  std::array<Image, kDisplayCells> cells{};
  bool drawn = false;
};

}  // namespace zorvane
