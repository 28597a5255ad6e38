/*
 * Implements the two sources of chance. SeededRandom steps a 64-bit state and turns each old state
 * into a 32-bit output, which draw maps onto 1..n by rejecting a small band of low outputs.
 * QueuedRandom hands out queued values first and falls back to an optional SeededRandom. The
 * random_state and restore pairs carry the queue and the generator's position in and out of a
 * MachineImage.
 */
#include "core/random_source.h"

#include <string>

namespace zorvane {

// Shifting the stream left and setting the low bit keeps the increment odd, as a full-period step
// of such a generator needs.
SeededRandom::SeededRandom(uint64_t seed, uint64_t stream) : increment_((stream << 1U) | 1U) {
  // The reference generator's seeding: step once, add the seed, step again.
  next();
  state_ += seed;
  next();
}

uint32_t SeededRandom::next() {
  const uint64_t old = state_;
  state_ = old * kMultiplier + increment_;
  // The output is taken from the old state, before this step's update.
  const auto xorshifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
  const auto rot = static_cast<uint32_t>(old >> 59U);
  // The & 31 keeps the left shift below 32 when rot is 0, so it never shifts by the full width.
  return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

int SeededRandom::draw(int n) {
  // Taking no output here means a one-way choice never moves the generator.
  if (n <= 1) return 1;
  const auto range = static_cast<uint32_t>(n);
  // Values below the threshold would favour the low results; draw again.
  const uint32_t threshold = (0U - range) % range;
  for (;;) {
    const uint32_t r = next();
    if (r >= threshold) return static_cast<int>(r % range) + 1;
  }
}

RandomState SeededRandom::random_state() const {
  return {{}, generator_state()};
}

bool SeededRandom::restore_random_state(const RandomState& state) {
  // Only a generator with nothing queued fits here.
  if (!state.queued.empty() || !state.generator) return false;
  restore_generator_state(*state.generator);
  return true;
}

DrawOutOfRange::DrawOutOfRange(int value, int n)
    : std::runtime_error("queued draw " + std::to_string(value) + " is outside 1.." +
                         std::to_string(n)) {}

int QueuedRandom::draw(int n) {
  if (queued_.empty()) {
    if (!fallback_) throw NoDrawQueued();
    return fallback_->draw(n);
  }
  const int value = queued_.front();
  queued_.pop_front();
  // The value is already off the queue when this throws.
  if (value < 1 || value > n) throw DrawOutOfRange(value, n);
  return value;
}

RandomState QueuedRandom::random_state() const {
  RandomState s{{queued_.begin(), queued_.end()}, std::nullopt};
  if (fallback_) s.generator = fallback_->generator_state();
  return s;
}

bool QueuedRandom::restore_random_state(const RandomState& state) {
  queued_.assign(state.queued.begin(), state.queued.end());
  if (state.generator) {
    // The seed is irrelevant: the restore below replaces both state and increment.
    if (!fallback_) fallback_.emplace(0);
    fallback_->restore_generator_state(*state.generator);
  } else {
    // No generator in the state means none behind the queue, so an empty queue then throws
    // NoDrawQueued.
    fallback_.reset();
  }
  return true;
}

}  // namespace zorvane
