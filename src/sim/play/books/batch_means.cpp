/*
 * Gives the two-sided 95 % Student's t point, from a table up to 30 degrees of freedom and a
 * series beyond it. It uses that point to build the batch-means interval: the mean, t times the
 * standard error of the batch means, and their lag-1 correlation as a check on batch length.
 */
#include "sim/play/books/batch_means.h"

#include <array>
#include <cmath>

namespace zorvane::sim {

namespace {

// t(0.975) for 1 to 30 degrees of freedom.
constexpr std::array<double, 30> kSmallSamples{
    12.706204736, 4.302652730, 3.182446305, 2.776445105, 2.570581836, 2.446911851,
    2.364624252,  2.306004135, 2.262157163, 2.228138852, 2.200985160, 2.178812830,
    2.160368656,  2.144786688, 2.131449546, 2.119905299, 2.109815578, 2.100922040,
    2.093024054,  2.085963447, 2.079613845, 2.073873068, 2.068657610, 2.063898562,
    2.059538553,  2.055529439, 2.051830516, 2.048407142, 2.045229642, 2.042272456};

constexpr double kNormal95 = 1.959963984540054;

}  // namespace

double student_t_95(int64_t df) {
  // Zero or negative degrees of freedom have no t point, so NaN is returned.
  if (df < 1) return std::nan("");
  if (df <= static_cast<int64_t>(kSmallSamples.size())) {
    return kSmallSamples[static_cast<std::size_t>(df - 1)];
  }
  // Beyond the table, the Cornish-Fisher expansion around the normal point
  // is good to six digits.
  const double z = kNormal95;
  const double n = static_cast<double>(df);
  const double z3 = z * z * z;
  const double z5 = z3 * z * z;
  const double z7 = z5 * z * z;
  // At df 31 the series gives about 2.0395, just under the table's last entry of 2.0423, and it
  // falls toward 1.96 as df grows.
  return z + (z3 + z) / (4 * n) + (5 * z5 + 16 * z3 + 3 * z) / (96 * n * n) +
         (3 * z7 + 19 * z5 + 17 * z3 - 15 * z) / (384 * n * n * n);
}

std::optional<MeanInterval> batch_means_interval(const std::vector<double>& batch_means) {
  const auto k = static_cast<int64_t>(batch_means.size());
  if (k < 2) return std::nullopt;
  double sum = 0;
  for (double x : batch_means) sum += x;
  const double mean = sum / static_cast<double>(k);
  double squares = 0;
  double neighbours = 0;
  for (std::size_t i = 0; i < batch_means.size(); ++i) {
    const double d = batch_means[i] - mean;
    squares += d * d;
    if (i > 0) neighbours += d * (batch_means[i - 1] - mean);
  }
  const double variance = squares / static_cast<double>(k - 1);
  MeanInterval interval;
  interval.mean = mean;
  interval.batches = k;
  // Uses t with k-1 degrees of freedom times s over sqrt(k). For example, means 1, 2 and 3 give
  // mean 2, variance 1 and half width 4.3027 times sqrt(1/3), about 2.484.
  interval.half_width = student_t_95(k - 1) * std::sqrt(variance / static_cast<double>(k));
  // Neighbouring deviation products over the sum of squares; a series with no spread reports 0
  // rather than dividing by zero.
  interval.lag1_correlation = squares > 0 ? neighbours / squares : 0;
  return interval;
}

}  // namespace zorvane::sim
