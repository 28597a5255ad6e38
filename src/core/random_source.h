#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <vector>

namespace zorvane {

// A generator's position in its sequence, as PCG32 keeps it.
struct GeneratorState {
  uint64_t state = 0;
  uint64_t increment = 0;
  bool operator==(const GeneratorState&) const = default;
};

// Everything that decides the draws still to come: values queued ahead and
// the generator behind them, if any.
struct RandomState {
  std::vector<int> queued;
  std::optional<GeneratorState> generator;
  bool operator==(const RandomState&) const = default;
};

// Where the machine's chance comes from: a whole number 1..n, uniform.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int draw(int n) = 0;
  virtual RandomState random_state() const = 0;
  // False, leaving the source as it was, when this kind of source cannot
  // take the state (a plain generator has no queue).
  virtual bool restore_random_state(const RandomState& state) = 0;
};

// PCG32 (64-bit LCG state, XSH-RR output, seeded as O'Neill's reference
// generator seeds it) with rejection sampling for the range: both are fully
// specified here, so a seed replays the same draws on every compiler and
// library, unlike the standard distributions. Seeded once; reseeding before
// each draw would tie draws made in the same millisecond together.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed, uint64_t stream = kDefaultStream);
  int draw(int n) override;
  uint32_t next();
  RandomState random_state() const override;
  bool restore_random_state(const RandomState& state) override;
  GeneratorState generator_state() const { return {state_, increment_}; }
  void restore_generator_state(GeneratorState g) {
    state_ = g.state;
    increment_ = g.increment;
  }

  static constexpr uint64_t kDefaultStream = 54;

 private:
  static constexpr uint64_t kMultiplier = 6364136223846793005ULL;
  uint64_t state_ = 0;
  uint64_t increment_;
};

// A queued value does not fit the draw that takes it.
class DrawOutOfRange : public std::runtime_error {
 public:
  DrawOutOfRange(int value, int n);
};

// A draw was asked for with nothing queued and no generator behind the queue.
class NoDrawQueued : public std::logic_error {
 public:
  NoDrawQueued() : std::logic_error("a draw was taken but none was queued") {}
};

// Hands out queued values first. Tests queue exactly the draws a rule needs
// and want to hear of any draw they did not foresee; the script driver puts a
// seeded generator behind the queue for the draws a script leaves open.
class QueuedRandom final : public RandomSource {
 public:
  QueuedRandom() = default;
  explicit QueuedRandom(uint64_t fallback_seed) : fallback_(fallback_seed) {}
  void queue(int value) { queued_.push_back(value); }
  std::size_t pending() const { return queued_.size(); }
  int draw(int n) override;
  RandomState random_state() const override;
  bool restore_random_state(const RandomState& state) override;

 private:
  std::deque<int> queued_;
  std::optional<SeededRandom> fallback_;
};

}  // namespace zorvane
