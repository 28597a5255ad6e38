#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/controls.h"
#include "ui/window/artwork.h"
#include "ui/window/layout.h"

namespace zorvane {
struct Machine;
}

namespace zorvane::ui {

// The machine's face: the cabinet and every control showing the picture the
// core's panel gives it. The 792 x 554 layout is scaled uniformly to fit the
// widget, centred on a dark cabinet colour.
class MachineView : public QWidget {
 public:
  using ClickHandler = std::function<void(Control)>;

  explicit MachineView(const Machine& machine, QWidget* parent = nullptr);

  // Receives clicks on enabled clickable controls.
  void set_click_handler(ClickHandler handler) { on_click_ = std::move(handler); }

  // A click on a clickable control, from whatever stands in for the mouse:
  // it reaches the click handler only while the control is enabled.
  void press(Control c);

  const Machine& machine() const { return machine_; }

  // Hears every change of the face once it is painted: a control, or the
  // display (no control). Assistive technology listens here once a reader
  // has asked for the cabinet.
  using FaceListener = std::function<void(std::optional<Control>)>;
  void set_face_listener(FaceListener listener) { on_face_changed_ = std::move(listener); }

  // Schedules a repaint of what changed.
  void control_changed(Control c);
  void display_changed();

  // Where a canvas rectangle lies in the widget, in logical pixels.
  QRect widget_rect(const CanvasRect& r) const;
  // The clickable control under a widget point, enabled or not.
  std::optional<Control> clickable_at(QPoint widget_point) const;

  QSize sizeHint() const override { return {kCanvasWidth, kCanvasHeight}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct Fit {
    double scale;
    QPointF origin;
  };
  Fit fit() const;
  QRectF widget_rectf(const QRectF& canvas) const;
  // The device-pixel rectangle a canvas rectangle covers, snapped to whole
  // pixels so neighbours meet without gaps or blur.
  QRect device_rect(const QRectF& canvas) const;
  // The device-pixel rectangle the cabinet covers: the canvas, aligned
  // outwards to whole pixels as the painter's clip is.
  QRect cabinet_device_rect() const;
  // The fixed art composed on the cabinet colour, made again when the face
  // changes size.
  const QImage& cabinet();
  void paint_art(QPainter& painter, const QRectF& canvas, std::string_view art);
  void paint_picture(QPainter& painter, const CanvasRect& place, Image image);

  const Machine& machine_;
  Artwork artwork_;
  // The fixed art under every control, composed once per size: one opaque
  // image of three bytes a pixel instead of five pictures of four, and one
  // picture to draw under a changed control instead of five.
  QImage cabinet_;
  QRect cabinet_rect_;
  ClickHandler on_click_;
  FaceListener on_face_changed_;
  std::optional<Control> pressed_;
};

}  // namespace zorvane::ui
