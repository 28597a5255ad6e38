#include "ui/window/machine_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/machine.h"
#include "ui/accessibility/cabinet_accessibility.h"

namespace zorvane::ui {

namespace {

// The cabinet's darkest purple, for the bars beside a canvas that does not
// fill the window.
constexpr QColor kCabinet(7, 2, 15);

QRectF to_rectf(const CanvasRect& r) {
  return QRectF(r.x, r.y, r.width, r.height);
}

// A picture sits centred in its control, at its own size; the control's
// border shows around it. One larger than its control is scaled down to fit.
QRectF picture_rect(const CanvasRect& place, Image image) {
  const ImageSpec& entry = kImageTable[static_cast<std::size_t>(image)];
  const double shrink =
      std::min({1.0, double(place.width) / entry.width, double(place.height) / entry.height});
  const double w = entry.width * shrink;
  const double h = entry.height * shrink;
  return QRectF(place.x + (place.width - w) / 2, place.y + (place.height - h) / 2, w, h);
}

}  // namespace

MachineView::MachineView(const Machine& machine, QWidget* parent)
    : QWidget(parent), machine_(machine) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(kCanvasWidth / 2, kCanvasHeight / 2);
  install_cabinet_accessibility();
}

MachineView::Fit MachineView::fit() const {
  const double scale = std::min(double(width()) / kCanvasWidth, double(height()) / kCanvasHeight);
  return {scale,
          QPointF((width() - kCanvasWidth * scale) / 2, (height() - kCanvasHeight * scale) / 2)};
}

QRectF MachineView::widget_rectf(const QRectF& canvas) const {
  const Fit f = fit();
  return QRectF(f.origin + canvas.topLeft() * f.scale, canvas.size() * f.scale);
}

QRect MachineView::widget_rect(const CanvasRect& r) const {
  return widget_rectf(to_rectf(r)).toAlignedRect();
}

QRect MachineView::device_rect(const QRectF& canvas) const {
  const double dpr = devicePixelRatioF();
  const QRectF w = widget_rectf(canvas);
  const int left = int(std::lround(w.left() * dpr));
  const int top = int(std::lround(w.top() * dpr));
  const int right = int(std::lround(w.right() * dpr));
  const int bottom = int(std::lround(w.bottom() * dpr));
  return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

std::optional<Control> MachineView::clickable_at(QPoint widget_point) const {
  const Fit f = fit();
  const QPointF canvas = (QPointF(widget_point) - f.origin) / f.scale;
  return clickable_control_at(int(std::floor(canvas.x())), int(std::floor(canvas.y())));
}

void MachineView::control_changed(Control c) {
  update(widget_rect(control_place(c).rect).adjusted(-1, -1, 1, 1));
  if (on_face_changed_) on_face_changed_(c);
}

void MachineView::display_changed() {
  const CanvasRect first = display_cell_rect(0);
  const CanvasRect last = display_cell_rect(kDisplayCells - 1);
  update(
      widget_rect({first.x, first.y, last.right() - first.x, first.height}).adjusted(-1, -1, 1, 1));
  if (on_face_changed_) on_face_changed_(std::nullopt);
}

QRect MachineView::cabinet_device_rect() const {
  const double dpr = devicePixelRatioF();
  const QRectF aligned(widget_rectf(QRectF(0, 0, kCanvasWidth, kCanvasHeight)).toAlignedRect());
  return QRectF(aligned.topLeft() * dpr, aligned.size() * dpr).toAlignedRect();
}

const QImage& MachineView::cabinet() {
  const QRect rect = cabinet_device_rect();
  if (rect == cabinet_rect_ && !cabinet_.isNull()) return cabinet_;
  cabinet_rect_ = rect;
  // The pictures on the face at one time cover under half of it. A face's
  // worth of them keeps those and the ones lately replaced (the spinning
  // reels' blur, both states of every lamp); older reel and nudge pictures
  // go, and are rendered again, in about 2 ms each, if they come back.
  artwork_.set_budget(std::max(1, rect.width() * rect.height() * 4 / 1024));
  // Opaque, so three bytes a pixel lose nothing. The pieces are rendered
  // by an Artwork of their own, whose cache goes with it: only the
  // composed image is kept.
  cabinet_ = QImage(rect.size(), QImage::Format_RGB888);
  cabinet_.fill(kCabinet);
  QPainter painter(&cabinet_);
  Artwork pieces;
  for (const FixedArtPlace& art : kFixedArt) {
    const QRect device = device_rect(to_rectf(art.rect)).translated(-rect.topLeft());
    const QPixmap piece = pieces.pixmap(art.art, device.size());
    if (!piece.isNull()) painter.drawPixmap(device, piece);
  }
  return cabinet_;
}

void MachineView::paint_art(QPainter& painter, const QRectF& canvas, std::string_view art) {
  const QRect device = device_rect(canvas);
  const QPixmap pm = artwork_.pixmap(art, device.size());
  if (pm.isNull()) return;
  const double dpr = devicePixelRatioF();
  painter.drawPixmap(
      QRectF(device.x() / dpr, device.y() / dpr, device.width() / dpr, device.height() / dpr), pm,
      QRectF(pm.rect()));
}

void MachineView::paint_picture(QPainter& painter, const CanvasRect& place, Image image) {
  if (image == Image::unset) return;
  paint_art(painter, picture_rect(place, image), image_name(image));
}

void MachineView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), kCabinet);
  const QRectF canvas = widget_rectf(QRectF(0, 0, kCanvasWidth, kCanvasHeight));
  painter.setClipRect(canvas.toAlignedRect() & event->rect());
  const auto dirty = [&](const CanvasRect& r) { return widget_rect(r).intersects(event->rect()); };

  const QImage& fixed = cabinet();
  const double dpr = devicePixelRatioF();
  painter.drawImage(QRectF(cabinet_rect_.x() / dpr, cabinet_rect_.y() / dpr,
                           cabinet_rect_.width() / dpr, cabinet_rect_.height() / dpr),
                    fixed, QRectF(fixed.rect()));
  for (std::size_t cell = 0; cell < kDisplayCells; ++cell) {
    if (dirty(display_cell_rect(cell))) {
      paint_picture(painter, display_cell_rect(cell), machine_.panel.cells[cell]);
    }
  }
  for (const ControlPlace& place : kControlLayout) {
    if (!dirty(place.rect)) continue;
    const Image image = machine_.panel.image(place.control);
    if (image == Image::unset && !place.fixed_art.empty()) {
      paint_art(painter, to_rectf(place.rect), place.fixed_art);
    } else {
      paint_picture(painter, place.rect, image);
    }
  }
}

void MachineView::mousePressEvent(QMouseEvent* event) {
  pressed_.reset();
  if (event->button() != Qt::LeftButton) return;
  const std::optional<Control> c = clickable_at(event->position().toPoint());
  if (c && is_enabled(machine_, *c)) pressed_ = c;
}

// A click is a press and a release on the same enabled button, as a player
// who slides off a button before letting go expects nothing to happen.
void MachineView::mouseReleaseEvent(QMouseEvent* event) {
  const std::optional<Control> pressed = std::exchange(pressed_, std::nullopt);
  if (event->button() != Qt::LeftButton || !pressed) return;
  if (clickable_at(event->position().toPoint()) != pressed) return;
  press(*pressed);
}

void MachineView::press(Control c) {
  if (!is_clickable(c) || !is_enabled(machine_, c) || !on_click_) return;
  on_click_(c);
}

}  // namespace zorvane::ui
