#include "sim/play/play_runner.h"

#include <algorithm>
#include <exception>
#include <thread>

namespace zorvane::sim {

std::vector<PlayTally> play_units(const std::vector<UnitPlan>& units, const PlaySetup& setup,
                                  int jobs, std::atomic<int64_t>* progress) {
  std::vector<PlayTally> tallies(units.size());
  std::vector<std::exception_ptr> failures(units.size());
  std::atomic<std::size_t> next{0};
  // Once a unit has failed no new one starts: units are taken in order, so
  // every unit before it still finishes and the first failure in unit order
  // is the same however the threads ran.
  std::atomic<bool> failed{false};
  const auto work = [&] {
    for (std::size_t i = next.fetch_add(1); i < units.size() && !failed; i = next.fetch_add(1)) {
      try {
        tallies[i] = play_unit(units[i], setup, progress);
      } catch (...) {
        failures[i] = std::current_exception();
        failed = true;
      }
    }
  };
  const auto threads = static_cast<std::size_t>(std::max(1, jobs));
  std::vector<std::thread> pool;
  for (std::size_t t = 1; t < std::min(threads, units.size()); ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  return tallies;
}

}  // namespace zorvane::sim
