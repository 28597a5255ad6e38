#include "core/idle.h"

#include <array>

#include "core/machine.h"

namespace zorvane {

namespace {

constexpr std::array<TimerId, 21> kSequences{
    TimerId::init_timer,  TimerId::reelspin1,       TimerId::reelspin2,
    TimerId::reelspin3,   TimerId::start_spin_in,   TimerId::spinreel1,
    TimerId::spinreel2,   TimerId::spinreel3,       TimerId::cash_win,
    TimerId::newbonuswin, TimerId::start_winstreak, TimerId::redstreak,
    TimerId::bluestreak,  TimerId::mixedstreak,     TimerId::start_repeatchance,
    TimerId::yes_no,      TimerId::yes_no2,         TimerId::addnudges,
    TimerId::nudgetimer,  TimerId::skill_nudges,    TimerId::pseudo_nudges,
};

// The bits of the sequences' timers among the running ones: the players of
// the simulator ask after every tick.
constexpr uint32_t kSequenceBits = [] {
  uint32_t bits = 0;
  for (const TimerId id : kSequences) bits |= 1U << index_of(id);
  return bits;
}();

}  // namespace

bool machine_is_idle(const Machine& m) {
  return (m.timers.enabled_mask() & kSequenceBits) == 0;
}

}  // namespace zorvane
