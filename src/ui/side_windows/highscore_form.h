#pragma once

#include <QRect>
#include <QWidget>

#include "ui/side_windows/side_form.h"
#include "ui/window/artwork.h"

class QPushButton;

namespace zorvane {
struct Machine;
}

namespace zorvane::ui {

class WallClockDriver;

// The `Highscore` window: ten rows of 26 display cells drawn with the
// machine's own character pictures, and "Reset", "Exit Game" and "Back".
class HighscoreForm final : public QWidget, public SideForm {
 public:
  // `owner` is the machine window, above which the window stays.
  HighscoreForm(Machine& machine, WallClockDriver& clock, QWidget* owner);

  QWidget& widget() override { return *this; }
  void opened() override;
  void refresh() override;
  bool opens_quietly() const override { return true; }

  // Cell n (0 to 25) of row k (1 to 10), in the window's client area.
  static QRect cell_rect(int row, int cell);

  const Machine& machine() const { return machine_; }
  QPushButton* reset_button() const { return reset_; }
  QPushButton* exit_button() const { return exit_; }
  QPushButton* back_button() const { return back_; }

  // The cells span 56 to 473; the window leaves as much room on the right
  // as on the left, and room under the buttons.
  static constexpr QSize kClientSize{529, 489};

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void paint_board(QPainter& painter);

  Machine& machine_;
  WallClockDriver& clock_;
  Artwork artwork_;
  QPushButton* reset_;
  QPushButton* exit_;
  QPushButton* back_;
};

}  // namespace zorvane::ui
