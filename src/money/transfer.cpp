#include "money/transfer.h"

#include <algorithm>

#include "core/idle.h"
#include "core/machine.h"
#include "core/message_caption.h"
#include "money/credit_line.h"
#include "money/game_announcements.h"
#include "money/hold_offer.h"
#include "presentation/sound.h"

namespace zorvane {

namespace {

// Ten pence or less is float dust left by the 10p payout steps, not money.
constexpr float kEmptyBank = 0.1F;
constexpr int16_t kTransferSteps = 4;
constexpr float kTransferStep = 0.25F;

}  // namespace

void transfer_to_credits(Machine& m) {
  MachineState& s = m.state;
  if (s.bank <= kEmptyBank) {
    if (s.credits == 0) {
      m.out.message(MessageKind::warning, message_caption(),
                    QStringLiteral("You have no credits to insert!  Start a new game!"));
    } else if (s.credits > 0) {
      m.out.message(MessageKind::warning, message_caption(),
                    QStringLiteral("You have no credits to insert!  Continue your game!"));
    }
    return;
  }
  // A transfer already running keeps its own count, so a second request
  // adds nothing.
  m.timers.enable(TimerId::banktocredits);
  // While a sequence runs it keeps the start button; it gives it back when
  // it ends, and an early start would break in on it.
  if (machine_is_idle(m)) set_enabled(m, Control::start, true);
  if (s.credits == 0) decide_hold_offer(m);
}

void banktocredits_Timer(Machine& m) {
  MachineState& s = m.state;
  ++s.transfer_step;
  if (s.transfer_step >= 1 && s.transfer_step <= kTransferSteps) {
    play_sound(m, QStringLiteral("win2bank.wav"));
    // The 10p payout steps can leave the bank a few millionths short of
    // whole pounds; the last step takes only what is left, so the bank
    // never goes below zero.
    const float step = std::min(kTransferStep, s.bank);
    announce_transfer_step(m, s.transfer_step, step);
    s.bank -= step;
    s.credits += 1;
    show_credit_line(m);
    // A request made during a spin left start to the spin, which may have
    // ended on no credits before this one arrived: a machine at rest with
    // credits offers start.
    if (machine_is_idle(m)) set_enabled(m, Control::start, true);
  }
  if (s.transfer_step == kTransferSteps + 1) {
    m.timers.disable(TimerId::banktocredits);
    s.transfer_step = 0;
  }
}

}  // namespace zorvane
