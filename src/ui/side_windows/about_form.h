#pragma once

#include <QDialog>
#include <functional>

#include "ui/side_windows/side_form.h"

class QLabel;
class QPushButton;

namespace zorvane {
struct Machine;
}

namespace zorvane::ui {

class WallClockDriver;

// The about box `frmAbout`: the program's name, version and a word on what
// it is, "OK" (Enter and Escape press it) and "System Info...".
class AboutForm final : public QDialog, public SideForm {
 public:
  // `system_info` runs when "System Info..." is pressed; `owner` is the
  // machine window, above which the box stays.
  AboutForm(Machine& machine, WallClockDriver& clock, std::function<void()> system_info,
            QWidget* owner);

  QWidget& widget() override { return *this; }
  void refresh() override {}

  QPushButton* ok_button() const { return ok_; }
  QPushButton* sys_info_button() const { return sys_info_; }

  static constexpr QSize kClientSize{400, 256};

  // Enter, Escape and OK: the machine closes the box.
  void accept() override;
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Machine& machine_;
  WallClockDriver& clock_;
  QPushButton* ok_;
  QPushButton* sys_info_;
};

}  // namespace zorvane::ui
