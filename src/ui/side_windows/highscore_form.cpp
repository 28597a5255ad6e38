#include "ui/side_windows/highscore_form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "core/machine.h"
#include "ui/accessibility/highscore_table_accessibility.h"
#include "ui/side_windows/side_inputs.h"
#include "ui/side_windows/side_window_style.h"
#include "ui/window/wall_clock_driver.h"

namespace zorvane::ui {

namespace {

constexpr int kCellWidth = 17;
constexpr int kCellHeight = 30;
constexpr int kButtonsTop = 432;

// The board the rows are lit on: a black panel in a chrome bezel, as on a
// cabinet's score display, with the buttons on its lower edge below a rule.
constexpr QRect kBoard(14, 70, 501, 406);
constexpr int kRuleY = 415;

}  // namespace

QRect HighscoreForm::cell_rect(int row, int cell) {
  return {56 + 16 * cell, 80 + 32 * (row - 1), kCellWidth, kCellHeight};
}

HighscoreForm::HighscoreForm(Machine& machine, WallClockDriver& clock, QWidget* owner)
    : QWidget(owner, Qt::Tool), machine_(machine), clock_(clock) {
  setObjectName(QStringLiteral("Highscore"));
  setWindowTitle(QStringLiteral("  Zorvane HighScores"));
  setFixedSize(kClientSize);
  install_highscore_table_accessibility();

  reset_ = new QPushButton(QStringLiteral("Reset"), this);
  reset_->setObjectName(QStringLiteral("Command1"));
  reset_->setGeometry(40, kButtonsTop, 73, 33);
  exit_ = new QPushButton(QStringLiteral("Exit Game"), this);
  exit_->setObjectName(QStringLiteral("Command3"));
  exit_->setGeometry(192, kButtonsTop, 129, 33);
  back_ = new QPushButton(QStringLiteral("Back"), this);
  back_->setObjectName(QStringLiteral("Command2"));
  back_->setGeometry(400, kButtonsTop, 73, 33);
  press_back_on_escape(*this, *back_);
  for (QPushButton* b : {reset_, exit_, back_}) {
    b->setFont(arial_black(10));
    b->setStyleSheet(cabinet_button_style());
    // Return and Enter press the button with the focus, as Space does.
    b->setAutoDefault(true);
  }
  connect(reset_, &QPushButton::clicked, this, [this] {
    clock_.input(ButtonInput{SideWindow::Highscore, "Command1"});
  });
  connect(exit_, &QPushButton::clicked, this, [this] {
    clock_.input(ButtonInput{SideWindow::Highscore, "Command3"});
  });
  connect(back_, &QPushButton::clicked, this, [this] {
    clock_.input(ButtonInput{SideWindow::Highscore, "Command2"});
  });
}

// The table opens with "Back" at hand, never "Reset", which clears it; in
// exit mode "Exit Game", the one button left, takes the focus.
void HighscoreForm::opened() {
  refresh();
  for (QPushButton* b : {back_, exit_}) {
    if (b->isEnabled()) {
      b->setFocus();
      break;
    }
  }
}

void HighscoreForm::refresh() {
  const HighscoreWindow& w = machine_.windows.highscore;
  reset_->setEnabled(w.reset_enabled);
  exit_->setEnabled(w.exit_enabled);
  back_->setEnabled(w.back_enabled);
  update();
}

void HighscoreForm::paint_board(QPainter& painter) {
  QLinearGradient chrome(0, kBoard.top(), 0, kBoard.bottom());
  chrome.setStops({{0, QColor(0xff, 0xff, 0xff)},
                   {0.25, QColor(0xc8, 0xcc, 0xd8)},
                   {0.5, QColor(0x6a, 0x6e, 0x7c)},
                   {0.55, QColor(0x9a, 0x9e, 0xac)},
                   {0.8, QColor(0xe8, 0xec, 0xf4)},
                   {1, QColor(0x5a, 0x5e, 0x6a)}});
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(chrome);
  painter.drawRoundedRect(kBoard, 7, 7);
  painter.setBrush(QColor(0x1a, 0x1c, 0x26));
  painter.drawRoundedRect(kBoard.adjusted(3, 3, -3, -3), 5, 5);
  painter.setBrush(Qt::black);
  painter.setPen(QPen(QColor(0x0a, 0x2a, 0x4a), 1));
  painter.drawRoundedRect(QRectF(kBoard.adjusted(6, 6, -6, -6)).adjusted(0.5, 0.5, -0.5, -0.5), 4,
                          4);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(QRect(kBoard.left() + 16, kRuleY, kBoard.width() - 32, 1),
                   QColor(0x6a, 0x6e, 0x7c));
  painter.fillRect(QRect(kBoard.left() + 16, kRuleY + 1, kBoard.width() - 32, 1),
                   QColor(0xe8, 0xec, 0xf4, 0x90));
}

void HighscoreForm::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  paint_ground(painter, artwork_, *this, "hscorebg");
  paint_board(painter);
  const HighscoreWindow& w = machine_.windows.highscore;
  const double dpr = devicePixelRatioF();
  for (int row = 1; row <= kHighScoreRows; ++row) {
    for (int cell = 0; cell < static_cast<int>(kDisplayCells); ++cell) {
      const QRect place = cell_rect(row, cell);
      if (!place.intersects(event->rect())) continue;
      const Image image =
          w.cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(cell)];
      // A row not drawn yet shows dark cells, as the display does.
      const Image shown = image == Image::unset ? Image::none : image;
      const QSize device(int(std::lround(place.width() * dpr)),
                         int(std::lround(place.height() * dpr)));
      painter.drawPixmap(QRectF(place), artwork_.pixmap(shown, device),
                         QRectF(QPointF(0, 0), QSizeF(device)));
    }
  }
}

// Closing the window through its frame: in exit mode that ends the game as
// "Exit Game" does (the machine window is hidden and there is nothing to go
// back to); otherwise it is "Back".
void HighscoreForm::closeEvent(QCloseEvent* event) {
  event->ignore();
  close_side_window_by_frame(clock_, machine_, SideWindow::Highscore);
}

}  // namespace zorvane::ui
