#pragma once

#include <QString>
#include <QTemporaryDir>

namespace zorvane::ui::testing {

// A PulseAudio server of the test's own, with a null sink: cues really play,
// through the whole audio stack, and nobody hears them. This process talks to
// it from the moment it is started; start it before anything touches Qt
// Multimedia.
class PrivatePulse {
 public:
  PrivatePulse();
  ~PrivatePulse();
  PrivatePulse(const PrivatePulse&) = delete;
  PrivatePulse& operator=(const PrivatePulse&) = delete;

  bool running() const { return running_; }
  // Why it is not running.
  const QString& problem() const { return problem_; }
  // How many playback streams the server has right now.
  int playback_streams() const;

 private:
  QTemporaryDir runtime_;
  QByteArray old_runtime_dir_;
  QByteArray old_server_;
  bool running_ = false;
  QString problem_;
};

}  // namespace zorvane::ui::testing
