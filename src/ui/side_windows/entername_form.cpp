#include "ui/side_windows/entername_form.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/machine.h"
#include "ui/side_windows/side_window_style.h"
#include "ui/window/wall_clock_driver.h"

namespace zorvane::ui {

namespace {

const QString kGround = QStringLiteral("QWidget#Entername { background: #ffc0c0; }");
const QString kTealBox = QStringLiteral(
    "QLineEdit { color: #ffffff; background: #008080; border: 2px inset #005050;"
    " padding: 0 4px; selection-background-color: #00b0b0; }");

}  // namespace

EnternameForm::EnternameForm(Machine& machine, WallClockDriver& clock)
    : QWidget(nullptr, Qt::Window), machine_(machine), clock_(clock) {
  setObjectName(QStringLiteral("Entername"));
  setWindowTitle(QStringLiteral("  Enter Your Name"));
  setFixedSize(kClientSize);
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(kGround);

  auto* label1 = new QLabel(QStringLiteral("Please Enter Your Name"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setFont(ms_sans_serif(18));
  label1->setStyleSheet(QStringLiteral("color: #000000;"));
  label1->setAlignment(Qt::AlignCenter);
  label1->setGeometry(0, 14, kClientSize.width(), 36);

  label3_ = new QLabel(this);
  label3_->setObjectName(QStringLiteral("Label3"));
  label3_->setFont(arial_black(12));
  label3_->setStyleSheet(QStringLiteral("color: #7a0a3a;"));
  label3_->setAlignment(Qt::AlignCenter);
  label3_->setGeometry(0, 56, kClientSize.width(), 26);

  auto* text2 = new QLineEdit(QStringLiteral("Name"), this);
  text2->setObjectName(QStringLiteral("Text2"));
  text2->setEnabled(false);
  text2->setFont(arial_black(12));
  // Disabled, yet it reads as plainly as the box beside it: it is a caption.
  text2->setStyleSheet(kTealBox + QStringLiteral("QLineEdit:disabled { color: #ffffff; }"));
  text2->setGeometry(24, 96, 80, 32);

  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setFont(arial_black(12));
  text1_->setStyleSheet(kTealBox);
  text1_->setGeometry(108, 96, 236, 32);
  // The box's label is the grey "Name" box beside it, which is no label to
  // a screen reader; the request above says what to type.
  text1_->setAccessibleName(text2->text());
  text1_->setAccessibleDescription(label1->text());

  enter_ = new QPushButton(QStringLiteral("Enter Name"), this);
  enter_->setObjectName(QStringLiteral("Command1"));
  enter_->setFont(arial_black(10));
  enter_->setStyleSheet(cabinet_button_style());
  enter_->setAutoDefault(false);
  enter_->setDefault(false);
  enter_->setGeometry((kClientSize.width() - 129) / 2, 144, 129, 33);
  connect(enter_, &QPushButton::clicked, this, [this] { accept(); });
}

void EnternameForm::opened() {
  text1_->setText(machine_.windows.entername.text1);
}

void EnternameForm::refresh() {
  label3_->setText(machine_.windows.entername.label3);
}

// The machine's name box takes what was typed, so the machine, its
// snapshot and a replay of it hold the same name.
void EnternameForm::accept() {
  clock_.input(NameInput{text1_->text()});
}

void EnternameForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) text1_->setFocus();
}

// Closing the window is taken as "Enter Name" with the box as it stands:
// the winnings must not be lost, and nothing else could end the game.
void EnternameForm::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (!machine_.windows.entername.open) return;
  clock_.input(TypeInput{text1_->text()});
  clock_.input(CloseInput{SideWindow::Entername});
}

}  // namespace zorvane::ui
