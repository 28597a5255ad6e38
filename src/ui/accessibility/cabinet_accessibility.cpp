#include "ui/accessibility/cabinet_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <array>
#include <memory>

#include "core/machine.h"
#include "ui/accessibility/cabinet_reading.h"
#include "ui/accessibility/cabinet_teller.h"
#include "ui/window/layout.h"
#include "ui/window/machine_view.h"

namespace zorvane::ui {

namespace {

// A moving message changes the display every few ticks, and the boot show
// runs the lamps up and down the ladder; a reader told of every frame would
// be cut off before it said anything. The display and the lamps are told
// once they have stood still this long, and at the latest after
// kLongestSilenceMs, so a text that flashes for good is still told.
constexpr int kSettleMs = 250;
constexpr int kLongestSilenceMs = 1000;

CanvasRect united(CanvasRect a, CanvasRect b) {
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

CanvasRect part_place(CabinetPart part) {
  switch (part) {
    case CabinetPart::display:
      return united(display_cell_rect(0), display_cell_rect(kDisplayCells - 1));
    case CabinetPart::streak_lamps:
      return united(control_place(Control::grid1).rect, control_place(Control::grid9).rect);
    case CabinetPart::win_line:
      return united(control_place(Control::reel1).rect, control_place(Control::reel3).rect);
    case CabinetPart::nudges:
      return united(control_place(Control::nudgepanel).rect, control_place(Control::nudgenow).rect);
    case CabinetPart::cash_ladder:
      return united(control_place(Control::cash1).rect, control_place(Control::cash11).rect);
    default:
      return control_place(*kCabinetParts[static_cast<std::size_t>(part)].button).rect;
  }
}

const Machine& machine_of(const MachineView& view) {
  return view.machine();
}

QString latin(std::string_view s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// One part of the cabinet. It has no object of its own: it lives as long as
// the view's interface, which registers and removes it.
class CabinetPartAccessible : public QAccessibleInterface,
                              public QAccessibleActionInterface,
                              public QAccessibleTextInterface {
 public:
  CabinetPartAccessible(MachineView* view, QAccessibleInterface* parent, CabinetPart part)
      : view_(view), parent_(parent), row_(kCabinetParts[static_cast<std::size_t>(part)]) {}

  bool isValid() const override { return !view_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent_->window(); }
  QAccessibleInterface* parent() const override { return parent_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const Machine& m = machine_of(*view_);
    switch (t) {
      case QAccessible::Name:
        return row_.button ? button_name(m, *row_.button) : latin(row_.label);
      case QAccessible::Description:
        return row_.button ? button_description(*row_.button) : part_reading(m, row_.part);
      case QAccessible::Accelerator:
        return latin(row_.key);
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    const QRect local = view_->widget_rect(part_place(row_.part));
    return QRect(view_->mapToGlobal(local.topLeft()), local.size());
  }

  QAccessible::Role role() const override {
    if (row_.button) return QAccessible::Button;
    return row_.part == CabinetPart::display ? QAccessible::Notification : QAccessible::StaticText;
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    s.invisible = !view_->isVisible();
    if (row_.button) {
      const Machine& m = machine_of(*view_);
      s.disabled = !is_enabled(m, *row_.button);
      // A lit lamp is the machine asking for that button.
      s.checked = lamp_lit(m, *row_.button);
    } else {
      s.readOnly = true;
    }
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface && row_.button) {
      return static_cast<QAccessibleActionInterface*>(this);
    }
    if (type == QAccessible::TextInterface && !row_.button) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return nullptr;
  }

  // The press of a button: exactly what a click on it does, only while the
  // button takes clicks.
  QStringList actionNames() const override {
    return row_.button ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& name) override {
    if (name == pressAction() && isValid() && row_.button) view_->press(*row_.button);
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    if (name != pressAction() || row_.key.empty()) return {};
    return {latin(row_.key)};
  }

  // The reading of a part that only shows, as text with no cursor and no
  // selection.
  QString reading() const {
    return isValid() ? part_reading(machine_of(*view_), row_.part) : QString();
  }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override {
    const QString all = reading();
    if (end < 0 || end > all.size()) end = int(all.size());
    start = std::clamp(start, 0, end);
    return all.mid(start, end - start);
  }
  int characterCount() const override { return int(reading().size()); }
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  const CabinetPartRow& row() const { return row_; }

 private:
  QPointer<MachineView> view_;
  QAccessibleInterface* parent_;
  const CabinetPartRow& row_;
};

class CabinetAccessible : public QAccessibleWidget {
 public:
  explicit CabinetAccessible(MachineView* view)
      : QAccessibleWidget(view, QAccessible::Client, QStringLiteral("Zorvane machine")),
        view_(view),
        teller_(view->machine()) {
    for (std::size_t i = 0; i < kCabinetParts.size(); ++i) {
      parts_[i] = new CabinetPartAccessible(view, this, kCabinetParts[i].part);
      ids_[i] = QAccessible::registerAccessibleInterface(parts_[i]);
      told_before_[i] = teller_.told_reading(kCabinetParts[i].part);
    }
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    longest_.setSingleShot(true);
    longest_.setInterval(kLongestSilenceMs);
    QObject::connect(&settle_, &QTimer::timeout, [this] { settled(); });
    QObject::connect(&longest_, &QTimer::timeout, [this] { settled(); });
    // From now on a reader listens: the face tells what changes. Qt deletes
    // this interface only as the view itself goes, when the view may no
    // longer be called; the listener asks first whether this is still here.
    view->set_face_listener([this, alive = std::weak_ptr<int>(alive_)](std::optional<Control> c) {
      if (alive.expired()) return;
      if (c && is_clickable(*c)) {
        tell(teller_.control_changed(*c));
      } else {
        settle_.start();
        if (!longest_.isActive()) longest_.start();
      }
    });
  }

  ~CabinetAccessible() override {
    for (const QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return int(parts_.size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    return parts_[static_cast<std::size_t>(index)];
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      if (parts_[i] == child) return int(i);
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (CabinetPartAccessible* part : parts_) {
      if (part->rect().contains(x, y)) return part;
    }
    return nullptr;
  }

 private:
  void settled() {
    settle_.stop();
    longest_.stop();
    if (view_) tell(teller_.settled());
  }

  void tell(const std::vector<CabinetNews>& news) {
    for (const CabinetNews& n : news) {
      QAccessibleInterface* part = parts_[static_cast<std::size_t>(n.part)];
      switch (n.kind) {
        case CabinetNews::Kind::name: {
          QAccessibleEvent event(part, QAccessible::NameChanged);
          QAccessible::updateAccessibility(&event);
          break;
        }
        case CabinetNews::Kind::enabling: {
          QAccessible::State changed;
          changed.disabled = true;
          QAccessibleStateChangeEvent event(part, changed);
          QAccessible::updateAccessibility(&event);
          break;
        }
        case CabinetNews::Kind::reading: {
          // The whole reading is replaced: a reader says the new one.
          const QString now = teller_.told_reading(n.part);
          QAccessibleTextUpdateEvent text(part, 0, told_before_[static_cast<std::size_t>(n.part)],
                                          now);
          QAccessible::updateAccessibility(&text);
          told_before_[static_cast<std::size_t>(n.part)] = now;
          QAccessibleEvent description(part, QAccessible::DescriptionChanged);
          QAccessible::updateAccessibility(&description);
          // The display is the machine speaking to the player: a screen
          // reader says a notification that shows, wherever its focus is.
          if (n.part == CabinetPart::display && !now.isEmpty()) {
            QAccessibleEvent shown(part, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
          }
          break;
        }
      }
    }
  }

  QPointer<MachineView> view_;
  // Lives exactly as long as this interface, for the view's listener to see.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  CabinetTeller teller_;
  std::array<CabinetPartAccessible*, kCabinetParts.size()> parts_{};
  std::array<QAccessible::Id, kCabinetParts.size()> ids_{};
  std::array<QString, kCabinetParts.size()> told_before_{};
  QTimer settle_;
  QTimer longest_;
};

QAccessibleInterface* cabinet_factory(const QString&, QObject* object) {
  if (auto* view = dynamic_cast<MachineView*>(object)) return new CabinetAccessible(view);
  return nullptr;
}

}  // namespace

void install_cabinet_accessibility() {
  QAccessible::installFactory(&cabinet_factory);
}

}  // namespace zorvane::ui
