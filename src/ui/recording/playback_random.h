#pragma once

#include <QString>
#include <functional>

#include "core/random_source.h"

namespace zorvane::ui {

// The chance of a machine played back from a recording: the draws the
// recording holds, queued as they are reached, and behind them the
// generator its start snapshot has, if any. A draw neither holds means the
// machine has parted from the recording; that is told, and the
// draw comes out as 1 so the tick or input that took it can finish before
// the playback stops, since nothing may be thrown through the event loop.
class PlaybackRandom final : public RandomSource {
 public:
  using Fault = std::function<void(const QString& reason)>;

  void on_fault(Fault fault) { fault_ = std::move(fault); }
  void queue(int value) { queued_.queue(value); }

  int draw(int n) override;
  RandomState random_state() const override { return queued_.random_state(); }
  bool restore_random_state(const RandomState& state) override;

 private:
  QueuedRandom queued_;
  Fault fault_;
};

}  // namespace zorvane::ui
