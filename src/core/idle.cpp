#include "core/idle.h"

#include <algorithm>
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

}  // namespace

bool machine_is_idle(const Machine& m) {
  return std::none_of(kSequences.begin(), kSequences.end(),
                      [&m](TimerId id) { return m.timers.is_enabled(id); });
}

}  // namespace zorvane
