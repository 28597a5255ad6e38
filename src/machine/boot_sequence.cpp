#include "machine/start_up.h"

#include <array>

#include "core/machine.h"
#include "money/credit_line.h"
#include "presentation/display.h"
#include "reels/reel_strip.h"
#include "reels/spin_frames.h"
#include "text/number_text.h"

namespace zorvane {

namespace {

constexpr int kFirstSpinFrom = 10;
constexpr int kFirstSpinTo = 25;
constexpr int kSecondSpinFrom = 41;
constexpr int kSecondSpinTo = 52;

void show_frames(Machine& m, const std::array<Image, 3>& frames) {
  for (int reel = 1; reel <= 3; ++reel) {
    show(m, reel_control(reel), frames[static_cast<std::size_t>(reel - 1)]);
  }
}

// The boot show turns all three reels with the frames of a spin, counting
// its steps from the first of the run.
void show_spin_frame(Machine& m, int step, int first) {
  show_spin_frames(m, 1, step - first + 1, false);
}

void show_text(Machine& m, const QString& text) {
  m.state.display_text = text;
  refresh_display(m);
}

}  // namespace

void init_timer_Timer(Machine& m) {
  const int step = m.state.init_step;
  if (step == 1) {
    show_text(m, QStringLiteral("   ** Init ZV v") + plain_number(m.state.version_number) +
                     QStringLiteral(" **"));
  } else if (step >= kFirstSpinFrom && step <= kFirstSpinTo) {
    show_spin_frame(m, step, kFirstSpinFrom);
  } else if (step == 26) {
    // Only the pictures: the positions and win-line symbols stay as saved.
    show_frames(m, {Image::cbp, Image::cbp, Image::cbp});
  } else if (step == 40) {
    show_text(m, QStringLiteral("   25p Play \u00A325 Jackpot"));
  } else if (step >= kSecondSpinFrom && step <= kSecondSpinTo) {
    show_spin_frame(m, step, kSecondSpinFrom);
  } else if (step == 53) {
    draw_reels(m);
  } else if (step == 80) {
    m.state.init_step = 0;
    m.timers.disable(TimerId::init_timer);
    m.timers.enable(TimerId::butflash);
    set_enabled(m, Control::start, true);
    show_credit_line(m);
  }
  ++m.state.init_step;
}

}  // namespace zorvane
