#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace zorvane::ui {

// Turns SIGINT, SIGTERM and SIGHUP into a call on the event thread. The
// signal handler itself only writes the signal's number into a socket pair;
// a socket notifier reads it and calls `on_signal` from the event loop,
// where anything may be done. One instance at a time; the default actions
// come back when it goes.
class TerminationSignals {
 public:
  explicit TerminationSignals(std::function<void(int signal)> on_signal);
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // Whether the signals are being caught.
  bool active() const { return notifier_ != nullptr; }

 private:
  void drain();

  std::function<void(int)> on_signal_;
  int fds_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace zorvane::ui
