#include "ui/window/termination_signals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace zorvane::ui {

namespace {

constexpr std::array<int, 3> kSignals{SIGINT, SIGTERM, SIGHUP};

// A signal handler can reach nothing but a global; this is the one place
// the program keeps one. It holds the write end of the socket pair.
std::atomic<int> signal_pipe{-1};

extern "C" void note_signal(int signal) {
  const int saved_errno = errno;
  const auto byte = static_cast<unsigned char>(signal);
  const int fd = signal_pipe.load();
  // A full pipe already holds a signal waiting to be read; one is enough.
  if (fd >= 0 && ::write(fd, &byte, 1) < 0) {
  }
  errno = saved_errno;
}

void set_handler(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> on_signal)
    : on_signal_(std::move(on_signal)) {
  if (signal_pipe.load() >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds_) != 0) return;
  ::fcntl(fds_[0], F_SETFL, ::fcntl(fds_[0], F_GETFL) | O_NONBLOCK);
  ::fcntl(fds_[1], F_SETFL, ::fcntl(fds_[1], F_GETFL) | O_NONBLOCK);
  notifier_ = std::make_unique<QSocketNotifier>(fds_[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { drain(); });
  signal_pipe.store(fds_[1]);
  for (int signal : kSignals) set_handler(signal, &note_signal);
}

TerminationSignals::~TerminationSignals() {
  if (!notifier_) return;
  for (int signal : kSignals) set_handler(signal, SIG_DFL);
  signal_pipe.store(-1);
  notifier_.reset();
  ::close(fds_[0]);
  ::close(fds_[1]);
}

void TerminationSignals::drain() {
  unsigned char byte = 0;
  int last = 0;
  while (::read(fds_[0], &byte, 1) == 1) last = byte;
  if (last != 0 && on_signal_) on_signal_(last);
}

}  // namespace zorvane::ui
