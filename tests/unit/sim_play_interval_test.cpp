#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/random_source.h"
#include "sim/play/books/batch_means.h"

namespace zorvane::sim {
namespace {

TEST(StudentT, MatchesTheTablesOfTheTwoSided95PercentPoint) {
  struct Case {
    int64_t df;
    double t;
  };
  for (const Case& c : std::vector<Case>{{1, 12.7062},
                                         {4, 2.7764},
                                         {30, 2.0423},
                                         {40, 2.0211},
                                         {60, 2.0003},
                                         {120, 1.9799},
                                         {1000, 1.9623}}) {
    EXPECT_NEAR(student_t_95(c.df), c.t, 1e-4) << c.df;
  }
}

TEST(BatchMeans, FewBatchesGiveNoInterval) {
  EXPECT_FALSE(batch_means_interval({}));
  EXPECT_FALSE(batch_means_interval({88.0}));
}

TEST(BatchMeans, StudentsIntervalOverTheBatchMeans) {
  const std::optional<MeanInterval> i = batch_means_interval({1, 2, 3, 4, 5});
  ASSERT_TRUE(i);
  EXPECT_DOUBLE_EQ(i->mean, 3);
  EXPECT_EQ(i->batches, 5);
  // s = sqrt(2.5), t(4) = 2.776445
  EXPECT_NEAR(i->half_width, 2.776445105 * std::sqrt(2.5 / 5), 1e-9);
  EXPECT_NEAR(i->lag1_correlation, 0.4, 1e-12);
}

// A series that hangs together like a machine's payouts: a slowly wandering
// level (an AR(1) process) around 80. Means of long batches give an interval
// that holds the true mean and tells its width honestly; treating every
// value as independent would claim far too narrow an interval.
TEST(BatchMeans, CoversTheMeanOfACorrelatedSeries) {
  constexpr double kMean = 80;
  constexpr double kKeep = 0.95;
  constexpr int kBatches = 40;
  constexpr int kBatchLength = 5000;
  int covered = 0;
  constexpr int kSeries = 20;
  for (int series = 0; series < kSeries; ++series) {
    SeededRandom random(static_cast<uint64_t>(1000 + series));
    double level = 0;
    std::vector<double> batches;
    std::vector<double> every_value;
    for (int b = 0; b < kBatches; ++b) {
      double sum = 0;
      for (int i = 0; i < kBatchLength; ++i) {
        const double noise = (random.draw(2001) - 1001) / 1000.0;
        level = kKeep * level + noise;
        sum += kMean + level;
        every_value.push_back(kMean + level);
      }
      batches.push_back(sum / kBatchLength);
    }
    const std::optional<MeanInterval> i = batch_means_interval(batches);
    ASSERT_TRUE(i);
    if (std::abs(i->mean - kMean) <= i->half_width) ++covered;
    EXPECT_LT(std::abs(i->lag1_correlation), 0.5);
    const std::optional<MeanInterval> naive = batch_means_interval(every_value);
    ASSERT_TRUE(naive);
    EXPECT_LT(naive->half_width * 3, i->half_width);
    EXPECT_GT(naive->lag1_correlation, 0.9);
  }
  // 95 % intervals: about 19 of 20 hold the mean; fewer than 16 would be
  // well outside chance.
  EXPECT_GE(covered, 16);
}

}  // namespace
}  // namespace zorvane::sim
