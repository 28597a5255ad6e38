#include "ui/window/dead_end_hint.h"

#include <QAccessible>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "core/idle.h"
#include "core/machine.h"
#include "ui/settings/window_place.h"

namespace zorvane::ui {

namespace {

// Often enough to follow the machine, seldom enough to cost nothing: the
// balances change only at the ends of games and transfers.
constexpr int kPollMs = 250;

}  // namespace

// The machine's own tests: a game needs more than 0.1 credits, a transfer
// more than 0.1 in the bank. While the name entry is open, the balances
// have gone to the high-score table and the game is ending anyway.
bool at_dead_end(const Machine& m) {
  return m.state.credits <= 0.1F && m.state.bank <= 0.1F && machine_is_idle(m) &&
         !m.windows.entername.open;
}

DeadEndHint::DeadEndHint(QMainWindow& window, const Machine& machine,
                         std::function<bool()> watching)
    : window_(window), machine_(machine), watching_(std::move(watching)) {
  poll_.setInterval(kPollMs);
  connect(&poll_, &QTimer::timeout, this, [this] { check(); });
  poll_.start();
}

const QString& DeadEndHint::text() {
  static const QString hint = QStringLiteral(
      "No credits and nothing in the bank: choose Game › New to play again (press Alt+G, "
      "or F10, then Return).");
  return hint;
}

bool DeadEndHint::showing() const {
  return label_ != nullptr && !label_->isHidden();
}

void DeadEndHint::check() {
  show_hint(watching_() && at_dead_end(machine_));
}

void DeadEndHint::show_hint(bool on) {
  if (on == showing()) return;
  QStatusBar* bar = window_.statusBar();
  if (!label_) {
    bar->setSizeGripEnabled(false);
    label_ = new QLabel(text(), bar);
    label_->setObjectName(QStringLiteral("deadendhint"));
    label_->setAccessibleName(text());
    label_->setWordWrap(false);
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label_->setToolTip(text());
    bar->addWidget(label_, 1);
  }
  QWidget* face = window_.centralWidget();
  const QSize face_size = face ? face->size() : QSize();
  const bool sized_by_hand = !window_.isMaximized() && !window_.isFullScreen();
  label_->setVisible(on);
  bar->setVisible(on);
  // The cabinet stays the size it was; in full screen or maximised there is
  // no room to grow, and the face fits itself into what is left.
  if (face && sized_by_hand) resize_face(window_, face_size);
  if (on) {
    QAccessibleEvent alert(label_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }
}

}  // namespace zorvane::ui
