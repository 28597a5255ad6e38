/*
 * Starts a pulseaudio daemon with a null sink in a private temporary runtime folder, points this
 * process's environment at it, and stops it again on destruction. The constructor stores why the
 * server is not running in problem_ and returns early. The destructor puts back XDG_RUNTIME_DIR
 * and PULSE_SERVER, then kills the daemon using the pid the daemon wrote. playback_streams asks
 * through pactl, so it counts the streams of whichever server PULSE_SERVER names at that moment.
 */
#include "private_pulse.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <csignal>

namespace zorvane::ui::testing {

namespace {

// Waits up to 10 seconds and kills the process if it overruns. The exit code is -1 for anything
// but a normal exit, such as a crash or that kill. Standard output comes first, then standard
// error.
QString run(const QString& program, const QStringList& args, int* exit_code = nullptr) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(10000)) {
    p.kill();
    p.waitForFinished();
  }
  if (exit_code) *exit_code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
}

}  // namespace

PrivatePulse::PrivatePulse() {
  const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
  if (pulseaudio.isEmpty()) {
    problem_ = QStringLiteral("pulseaudio is not installed (Debian package pulseaudio)");
    return;
  }
  if (!runtime_.isValid()) {
    problem_ = QStringLiteral("no temporary folder for the server");
    return;
  }
  // The old values are saved before they are overwritten, so the destructor can restore them.
  old_runtime_dir_ = qgetenv("XDG_RUNTIME_DIR");
  old_server_ = qgetenv("PULSE_SERVER");
  // The server and this process (a child inherits the environment) meet in
  // the private runtime folder.
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
  qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + runtime_.path() +
                                            QStringLiteral("/pulse/native")));
  int code = 0;
  // -n skips the default start-up script, --daemonize returns once the server is running, and an
  // exit idle time of -1 keeps the server alive with no clients. The two modules loaded are the
  // null sink and the local socket.
  const QString output =
      run(pulseaudio,
          {QStringLiteral("-n"), QStringLiteral("--daemonize"),
           QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--load=module-null-sink"),
           QStringLiteral("--load=module-native-protocol-unix")},
          &code);
  // Exit code 0 is not enough on its own: the socket must also exist where PULSE_SERVER points.
  running_ = code == 0 && QFile::exists(runtime_.path() + QStringLiteral("/pulse/native"));
  if (!running_) problem_ = QStringLiteral("pulseaudio did not start: ") + output.trimmed();
}

PrivatePulse::~PrivatePulse() {
  const auto restore = [](const char* name, const QByteArray& value) {
    // An empty saved value is treated as unset, so a variable that was set but empty comes back
    // unset.
    if (value.isEmpty()) {
      qunsetenv(name);
    } else {
      qputenv(name, value);
    }
  };
  restore("XDG_RUNTIME_DIR", old_runtime_dir_);
  restore("PULSE_SERVER", old_server_);
  // When no daemon started, there is nothing to stop.
  if (!running_) return;
  // The daemon wrote its pid into our own runtime folder.
  QFile pid_file(runtime_.path() + QStringLiteral("/pulse/pid"));
  if (pid_file.open(QIODevice::ReadOnly)) {
    // toLong gives 0 for a pid file that does not hold a number, and the pid > 0 check then sends
    // no signal.
    const pid_t pid = static_cast<pid_t>(pid_file.readAll().trimmed().toLong());
    if (pid > 0) ::kill(pid, SIGTERM);
  }
}

int PrivatePulse::playback_streams() const {
  const QString pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
  // Returns -1 when pactl is missing, which a caller can tell apart from 0 streams.
  if (pactl.isEmpty()) return -1;
  const QString out =
      run(pactl, {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
  // pactl prints one line per sink input; SkipEmptyParts drops the empty part after the final
  // newline.
  return static_cast<int>(out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

}  // namespace zorvane::ui::testing
