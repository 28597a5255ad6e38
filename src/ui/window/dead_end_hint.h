#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QLabel;
class QMainWindow;

namespace zorvane {
struct Machine;
}

namespace zorvane::ui {

// The machine has neither credits nor a bank to turn into credits, and no
// game under way that could still pay: only Game › New goes on from here.
bool at_dead_end(const Machine& m);

// The line under the cabinet that says how to go on from a dead end, for
// a player who cannot find the menu and for a screen reader alike. The
// cabinet keeps its size: the window grows by the line while it shows.
class DeadEndHint : public QObject {
 public:
  // `watching` says whether the player plays now (not in a playback, not
  // before the game has started or after it has ended).
  DeadEndHint(QMainWindow& window, const Machine& machine, std::function<bool()> watching);

  // Looks at the machine once more; a timer does it a few times a second.
  void check();
  bool showing() const;
  QLabel* label() const { return label_; }

  static const QString& text();

 private:
  void show_hint(bool on);

  QMainWindow& window_;
  const Machine& machine_;
  std::function<bool()> watching_;
  QLabel* label_ = nullptr;
  QTimer poll_;
};

}  // namespace zorvane::ui
