#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace zorvane::ui::testing {

// Answers every message box that opens while it lives, with the button it
// is given, and remembers what the boxes said.
class MessageBoxAnswerer {
 public:
  explicit MessageBoxAnswerer(QMessageBox::StandardButton answer) : answer_(answer) {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] { answer_open_box(); });
    poll_.start();
  }

  struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
  };
  QList<Seen> seen;

 private:
  void answer_open_box() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    seen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
    QAbstractButton* button = box->button(answer_);
    if (!button) button = box->buttons().value(0);
    if (button) button->click();
  }

  QMessageBox::StandardButton answer_;
  QTimer poll_;
};

}  // namespace zorvane::ui::testing
