#pragma once

#include <QWidget>

#include "ui/side_windows/side_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zorvane {
struct Machine;
}

namespace zorvane::ui {

class WallClockDriver;

// The `Entername` window: asks the player who leaves with a high score for
// a name. Only "Enter Name" (or closing the window) hands the name over;
// Enter in the box does not.
class EnternameForm final : public QWidget, public SideForm {
 public:
  EnternameForm(Machine& machine, WallClockDriver& clock);

  QWidget& widget() override { return *this; }
  void opened() override;
  void refresh() override;

  QLineEdit* name_box() const { return text1_; }
  QLabel* won_label() const { return label3_; }
  QPushButton* enter_button() const { return enter_; }

  static constexpr QSize kClientSize{368, 196};

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void accept();

  Machine& machine_;
  WallClockDriver& clock_;
  QLabel* label3_;
  QLineEdit* text1_;
  QPushButton* enter_;
};

}  // namespace zorvane::ui
