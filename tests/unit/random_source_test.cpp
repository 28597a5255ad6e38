/*
 * Tests the two random sources. SeededRandom must reproduce a fixed reference sequence, repeat its
 * draws for the same seed and spread draw(n) evenly over 1 to n. QueuedRandom hands out queued
 * values in order and throws when a queued value does not fit the draw or when nothing is queued
 * and no seed was given. With a seed, it falls back to the seeded generator.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "core/random_source.h"

namespace zorvane {
namespace {

TEST(SeededRandom, MatchesThePublishedPcg32Sequence) {
  // The reference generator's demonstration: seed 42, stream 54.
  SeededRandom r(42, 54);
  const std::array<uint32_t, 6> expected{0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                         0x83d2f293, 0xbfa4784b, 0xcbed606e};
  // next() gives raw 32-bit values, compared here one by one in order.
  for (uint32_t want : expected) EXPECT_EQ(r.next(), want);
}

TEST(SeededRandom, SameSeedReplaysTheSameDraws) {
  SeededRandom a(7);
  SeededRandom b(7);
  SeededRandom c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.draw(100);
    EXPECT_EQ(x, b.draw(100));
    // Seed 8 must differ from seed 7 at least once in 100 draws.
    differs |= x != c.draw(100);
  }
  EXPECT_TRUE(differs);
}

TEST(SeededRandom, DrawsCoverTheRangeEvenly) {
  SeededRandom r(2024);
  std::map<int, int> counts;
  constexpr int kDraws = 60000;
  for (int i = 0; i < kDraws; ++i) ++counts[r.draw(6)];
  ASSERT_EQ(counts.size(), 6U);
  EXPECT_EQ(counts.begin()->first, 1);
  EXPECT_EQ(counts.rbegin()->first, 6);
  // Each of the six values must come up within 500 of 10000 in 60000 draws.
  for (const auto& [value, count] : counts) EXPECT_NEAR(count, kDraws / 6, 500) << value;
  // draw(1) can only give 1.
  EXPECT_EQ(r.draw(1), 1);
}

TEST(QueuedRandom, HandsOutQueuedValuesInOrder) {
  QueuedRandom r;
  r.queue(3);
  r.queue(1);
  EXPECT_EQ(r.draw(3), 3);
  // A queued value is handed out whatever the range, as long as it fits.
  EXPECT_EQ(r.draw(100), 1);
  EXPECT_EQ(r.pending(), 0U);
}

TEST(QueuedRandom, RejectsAValueOutsideTheDraw) {
  QueuedRandom r;
  r.queue(4);
  // A queued 4 does not fit a draw of 3.
  EXPECT_THROW(r.draw(3), DrawOutOfRange);
}

TEST(QueuedRandom, WithoutAGeneratorAnUnforeseenDrawIsAnError) {
  QueuedRandom strict;
  EXPECT_THROW(strict.draw(3), NoDrawQueued);

  QueuedRandom with_fallback(5);
  SeededRandom same(5);
  // With a seed and nothing queued, draws match a SeededRandom built with the same seed.
  EXPECT_EQ(with_fallback.draw(1000), same.draw(1000));
}

}  // namespace
}  // namespace zorvane
