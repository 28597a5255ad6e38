/*
 * Builds the Statistics window from the kStatisticsBoxesAsRead table: a title, label-and-box pairs
 * in two columns, and Back and Reset buttons that send ButtonInputs through the clock driver.
 * boxes_ is filled in table order, so construction, box() and refresh() all index box i by table
 * entry i.
 */
#include "ui/side_windows/statistics_form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "core/machine.h"
#include "ui/side_windows/side_inputs.h"
#include "ui/side_windows/side_window_style.h"
#include "ui/window/wall_clock_driver.h"

namespace zorvane::ui {

namespace {

// Two columns of five, label beside box, as the books are read.
constexpr const auto& kBoxes = kStatisticsBoxesAsRead;

// fromLatin1 takes the explicit length, so the view needs no terminating null.
QString text_of(std::string_view latin) {
  return QString::fromLatin1(latin.data(), static_cast<qsizetype>(latin.size()));
}

// The rows sit on the ledger lines of the background, which are 24 pixels
// apart from y = 40; the first line underlines the title.
constexpr int kFirstRowTop = 66;
// Row 0 sits at y = 66 and row 4 at 66 + 4 × 24 = 162; boxes 21 high leave a 3 pixel gap between
// rows.
constexpr int kRowPitch = 24;
constexpr int kBoxHeight = 21;
// Column 1 runs label 216 to 300 and box 300 to 404, inside the 420-pixel window; column 0 ends at
// 204, clear of it.
constexpr int kColumnLeft[2] = {16, 216};
constexpr int kLabelWidth = 84;
constexpr int kBoxWidth = 104;

const QString kLabelStyle = QStringLiteral("color: #e8dcff; font-weight: bold;");
const QString kBoxStyle = QStringLiteral(
    "QLineEdit { color: #ffe04a; background: #05020c; border: 1px solid #6a5a9a;"
    " border-radius: 3px; padding: 0 2px; }");
const QString kTitleStyle = QStringLiteral("color: #ffd84a;");

}  // namespace

StatisticsForm::StatisticsForm(Machine& machine, WallClockDriver& clock, QWidget* owner)
    : QWidget(owner, Qt::Tool), machine_(machine), clock_(clock) {
  setObjectName(QStringLiteral("Statistics"));
  setWindowTitle(QStringLiteral("  Statistics"));
  setFixedSize(kClientSize);

  auto* title = new QLabel(QStringLiteral("Machine Statistics"), this);
  title->setObjectName(QStringLiteral("title"));
  QFont title_font = arial_black(16);
  title_font.setItalic(true);
  title->setFont(title_font);
  title->setStyleSheet(kTitleStyle);
  title->setAlignment(Qt::AlignCenter);
  title->setGeometry(0, 4, kClientSize.width(), 34);

  QFont label_font = ms_sans_serif(9);
  label_font.setBold(true);
  QFont box_font(QStringLiteral("DejaVu Sans Mono"), 10, QFont::Bold);
  box_font.setStyleHint(QFont::Monospace);
  for (std::size_t i = 0; i < kBoxes.size(); ++i) {
    const StatisticsBox& place = kBoxes[i];
    const int left = kColumnLeft[place.column];
    const int top = kFirstRowTop + kRowPitch * place.row;
    auto* label = new QLabel(text_of(place.label), this);
    label->setFont(label_font);
    label->setStyleSheet(kLabelStyle);
    label->setGeometry(left, top, kLabelWidth, kBoxHeight);
    auto* box = new QLineEdit(this);
    box->setObjectName(text_of(place.name));
    box->setReadOnly(true);
    // Read-only and unfocusable, so Tab moves only between the buttons and Return presses one of
    // them.
    box->setFocusPolicy(Qt::NoFocus);
    box->setFont(box_font);
    box->setStyleSheet(kBoxStyle);
    box->setGeometry(left + kLabelWidth, top, kBoxWidth, kBoxHeight);
    label->setBuddy(box);
    boxes_[i] = box;
  }

  back_ = new QPushButton(QStringLiteral("Back"), this);
  back_->setObjectName(QStringLiteral("Command1"));
  // Escape on the window clicks Back, sending the same ButtonInput as a mouse press.
  press_back_on_escape(*this, *back_);
  reset_ = new QPushButton(QStringLiteral("Reset"), this);
  reset_->setObjectName(QStringLiteral("Command2"));
  const int buttons_top = 226;
  back_->setGeometry(kColumnLeft[0], buttons_top, 96, 33);
  // Reset mirrors Back: 420 − 16 − 96 = 308, leaving 16 pixels on the right as on the left.
  reset_->setGeometry(kClientSize.width() - kColumnLeft[0] - 96, buttons_top, 96, 33);
  for (QPushButton* b : {back_, reset_}) {
    b->setFont(arial_black(10));
    b->setStyleSheet(cabinet_button_style());
    // Return and Enter press the button with the focus, as Space does.
    b->setAutoDefault(true);
  }
  connect(back_, &QPushButton::clicked, this, [this] {
    // Buttons only hand their control name to the machine; the form itself clears and closes
    // nothing.
    clock_.input(ButtonInput{SideWindow::Statistics, "Command1"});
  });
  connect(reset_, &QPushButton::clicked, this, [this] {
    clock_.input(ButtonInput{SideWindow::Statistics, "Command2"});
  });
}

QLineEdit* StatisticsForm::box(const char* name) const {
  for (std::size_t i = 0; i < kBoxes.size(); ++i) {
    // An unknown name gives nullptr.
    if (kBoxes[i].name == name) return boxes_[i];
  }
  return nullptr;
}

// The books open with "Back" at hand, never "Reset", which clears them.
void StatisticsForm::opened() {
  back_->setFocus();
}

void StatisticsForm::refresh() {
  const StatisticsWindow& w = machine_.windows.statistics;
  // Each box takes the record field named by its table entry's member pointer; every box is
  // rewritten on each call.
  for (std::size_t i = 0; i < kBoxes.size(); ++i) boxes_[i]->setText(w.*kBoxes[i].text);
}

void StatisticsForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The artwork statsbg is stretched over the whole window; the ledger lines the rows are placed
  // on come from it.
  paint_ground(painter, artwork_, *this, "statsbg");
}

// Closing the window through its frame is "Back".
void StatisticsForm::closeEvent(QCloseEvent* event) {
  // Ignoring the close keeps the window up; whether it hides is left to the machine, once it gets
  // the CloseInput.
  event->ignore();
  close_side_window_by_frame(clock_, machine_, SideWindow::Statistics);
}

}  // namespace zorvane::ui
