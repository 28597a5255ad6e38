#pragma once

#include <QWidget>

#include "ui/window/artwork.h"

namespace zorvane::ui {

// The splash window `Software`: the 468 x 60 banner alone on the screen,
// without a frame, while the program starts. The machine's Timer1 decides
// when it goes.
class SplashWindow : public QWidget {
 public:
  explicit SplashWindow(QWidget* parent = nullptr);

  static constexpr QSize kBanner{468, 60};
  QSize sizeHint() const override { return kBanner; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Artwork artwork_;
};

}  // namespace zorvane::ui
