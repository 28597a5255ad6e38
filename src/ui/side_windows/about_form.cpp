/*
 * Builds the About box at fixed positions from about_texts(). Its controls do not act on the
 * dialog directly: OK, Escape and System Info are handed to the wall-clock driver as input.
 * Closing by the frame goes to close_side_window_by_frame, so whether the box hides is left to
 * that input's handling rather than to the dialog.
 */
#include "ui/side_windows/about_form.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "core/machine.h"
#include "ui/side_windows/side_inputs.h"
#include "ui/window/program_icon.h"
#include "ui/window/wall_clock_driver.h"
#include "windows/about_box.h"

namespace zorvane::ui {

namespace {

// The text column starts to the right of the 48-pixel icon placed at x 16.
constexpr int kTextLeft = 80;
constexpr int kTextWidth = 300;

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect place) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(place);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

}  // namespace

AboutForm::AboutForm(Machine& machine, WallClockDriver& clock, std::function<void()> system_info,
                     QWidget* owner)
    : QDialog(owner), machine_(machine), clock_(clock) {
  const AboutTexts texts = about_texts();
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(texts.caption);
  setFixedSize(kClientSize);
  // Non-modal, so the machine window keeps taking input while the box is open.
  setModal(false);

  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("picIcon"));
  icon->setGeometry(16, 16, 48, 48);
  // The device pixel ratio is passed so the picture is drawn for the screen's density.
  icon->setPixmap(program_picture(48, devicePixelRatioF()));

  QLabel* title = label(this, "lblTitle", texts.title, {kTextLeft, 14, kTextWidth, 32});
  QFont title_font = title->font();
  title_font.setPointSize(16);
  title_font.setBold(true);
  title->setFont(title_font);
  label(this, "lblVersion", texts.version, {kTextLeft, 50, kTextWidth, 18});
  label(this, "lblDescription", texts.description, {kTextLeft, 76, kTextWidth, 60});

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(16, 150, kClientSize.width() - 32, 4);

  QLabel* disclaimer =
      label(this, "lblDisclaimer", texts.disclaimer, {16, 166, 260, kClientSize.height() - 178});
  QFont small = disclaimer->font();
  // The disclaimer is set at 90 % of the label's inherited point size.
  small.setPointSizeF(small.pointSizeF() * 0.9);
  disclaimer->setFont(small);

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("cmdOK"));
  ok_->setGeometry(292, 168, 92, 28);
  ok_->setDefault(true);
  sys_info_ = new QPushButton(QStringLiteral("&System Info..."), this);
  sys_info_->setObjectName(QStringLiteral("cmdSysInfo"));
  sys_info_->setGeometry(292, 206, 92, 28);
  // With autoDefault off, focusing this button does not take Enter away from OK.
  sys_info_->setAutoDefault(false);
  connect(ok_, &QPushButton::clicked, this, &AboutForm::accept);
  connect(sys_info_, &QPushButton::clicked, this,
          [this, run = std::move(system_info)] { clock_.input(run); });
}

void AboutForm::accept() {
  // QDialog::accept is not called, so pressing OK closes nothing by itself; the button goes to the
  // clock as input.
  clock_.input(ButtonInput{SideWindow::frmAbout, "cmdOK"});
}

// Escape is OK, as the box has nothing to cancel.
void AboutForm::reject() {
  accept();
}

void AboutForm::closeEvent(QCloseEvent* event) {
  // The close is ignored, so the box stays open and closing is left to close_side_window_by_frame.
  event->ignore();
  close_side_window_by_frame(clock_, machine_, SideWindow::frmAbout);
}

}  // namespace zorvane::ui
