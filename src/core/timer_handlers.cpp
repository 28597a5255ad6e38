/*
 * Gives each timer's tick handler from a constant table indexed by the timer's position in
 * TimerId.
 */
#include <array>

#include "core/machine.h"

namespace zorvane {

namespace {

constexpr std::array<TimerHandler, kTimerCount> make_handler_table() {
  std::array<TimerHandler, kTimerCount> table{};
  return table;
}

constexpr std::array<TimerHandler, kTimerCount> kHandlers = make_handler_table();

}  // namespace

TimerHandler timer_handler(TimerId id) { return kHandlers[index_of(id)]; }

}  // namespace zorvane
