/*
 * Keeps the best candidate for each moment, as offered from any thread, under one total order.
 */
#include "sim/play/moments/kept_moments.h"

#include <tuple>

namespace zorvane::sim {

bool comes_first(const KeptMoment& a, const KeptMoment& b) {
  // Negating the figure makes the bigger figure sort first in the ascending tuple comparison.
  return std::tuple(-a.figure, a.unit, a.game) < std::tuple(-b.figure, b.unit, b.game);
}

void KeptMoments::offer(Moment moment, const KeptMoment& candidate) {
  const std::lock_guard lock(mutex_);
  std::optional<KeptMoment>& best = best_[static_cast<std::size_t>(moment)];
  if (!best || comes_first(candidate, *best)) best = candidate;
}

}  // namespace zorvane::sim
