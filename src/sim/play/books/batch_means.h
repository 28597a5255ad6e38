#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zorvane::sim {

// A 95 % confidence interval for the mean of a series whose neighbours hang
// together, from the means of long batches: if the batches are long enough,
// their means are nearly independent and nearly normal, and Student's t over
// them gives the interval.
struct MeanInterval {
  double mean = 0;
  double half_width = 0;
  int64_t batches = 0;
  // Correlation of neighbouring batch means; near 0 says the batches are
  // long enough, well above 0 that the interval is too narrow.
  double lag1_correlation = 0;
};

// Nothing for fewer than two batches.
std::optional<MeanInterval> batch_means_interval(const std::vector<double>& batch_means);

// The two-sided 95 % point of Student's t with `df` degrees of freedom.
double student_t_95(int64_t df);

}  // namespace zorvane::sim
