#pragma once

#include <QString>
#include <array>
#include <vector>

#include "core/controls.h"
#include "ui/accessibility/cabinet_reading.h"

namespace zorvane {
struct Machine;
}

namespace zorvane::ui {

// A change of the cabinet worth telling a reader: a button's new name (Hold
// turned Nudge), its enabling, or a new reading of a part that shows.
struct CabinetNews {
  enum class Kind : uint8_t { name, enabling, reading };
  CabinetPart part;
  Kind kind;
  bool operator==(const CabinetNews&) const = default;
};

// Keeps what each part last told, so that only real changes are told. A
// lamp's flashing is no news: it flashes faster than anyone can listen, and
// a reader asks for it when it wants to know.
class CabinetTeller {
 public:
  explicit CabinetTeller(const Machine& m);

  // After a control's picture or enabling changed: the news of its button.
  std::vector<CabinetNews> control_changed(Control c);
  // Once the display and the lamps have stood long enough to be read: the
  // parts whose reading is new.
  std::vector<CabinetNews> settled();

  // The reading a part told last.
  const QString& told_reading(CabinetPart part) const;

 private:
  struct Told {
    QString name;
    QString reading;
    bool enabled = true;
  };
  Told current(const CabinetPartRow& row) const;
  void compare(const CabinetPartRow& row, std::vector<CabinetNews>& news);

  const Machine& m_;
  std::array<Told, kCabinetParts.size()> told_;
};

}  // namespace zorvane::ui
