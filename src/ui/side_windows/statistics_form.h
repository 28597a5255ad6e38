#pragma once

#include <QWidget>
#include <array>

#include "ui/side_windows/side_form.h"
#include "ui/window/artwork.h"

class QLineEdit;
class QPushButton;

namespace zorvane {
struct Machine;
}

namespace zorvane::ui {

class WallClockDriver;

// The `Statistics` window: the machine's books in ten read-only boxes,
// refreshed by the machine twice a second, with "Back" and "Reset".
class StatisticsForm final : public QWidget, public SideForm {
 public:
  // `owner` is the machine window, above which the window stays.
  StatisticsForm(Machine& machine, WallClockDriver& clock, QWidget* owner);

  QWidget& widget() override { return *this; }
  void opened() override;
  void refresh() override;
  bool opens_quietly() const override { return true; }

  // A box by its control name (`moneyin`, `pcent`, `text4`, ...).
  QLineEdit* box(const char* name) const;
  QPushButton* back_button() const { return back_; }
  QPushButton* reset_button() const { return reset_; }

  static constexpr QSize kClientSize{420, 300};

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Machine& machine_;
  WallClockDriver& clock_;
  Artwork artwork_;
  std::array<QLineEdit*, 10> boxes_{};
  QPushButton* back_;
  QPushButton* reset_;
};

}  // namespace zorvane::ui
