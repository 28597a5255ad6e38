/*
 * Remembers, for each cabinet part, the name, reading and enabling it last told, and reports only
 * the differences as news. The constructor fills that record from the current state, so later
 * calls report only changes since then. control_changed checks just the rows whose button is the
 * given control, and settled checks just the parts that only show. Both overwrite the record, so
 * each change is reported once. The machine is held by reference and must outlive the teller.
 */
#include "ui/accessibility/cabinet_teller.h"

#include "core/machine.h"

namespace zorvane::ui {

namespace {

// The enum's value is the slot in told_; that holds because kCabinetParts has one row for each
// enumerator.
std::size_t index_of(CabinetPart part) {
  return static_cast<std::size_t>(part);
}

}  // namespace

CabinetTeller::CabinetTeller(const Machine& m) : m_(m) {
  for (const CabinetPartRow& row : kCabinetParts) told_[index_of(row.part)] = current(row);
}

CabinetTeller::Told CabinetTeller::current(const CabinetPartRow& row) const {
  // A button has a name and an enabling but no reading; a part that only shows has a reading and
  // always counts as enabled.
  if (row.button) return {button_name(m_, *row.button), {}, is_enabled(m_, *row.button)};
  return {{}, part_reading(m_, row.part), true};
}

void CabinetTeller::compare(const CabinetPartRow& row, std::vector<CabinetNews>& news) {
  Told& told = told_[index_of(row.part)];
  const Told now = current(row);
  // Several kinds of news for one part are pushed in the order name, enabling, reading.
  if (now.name != told.name) news.push_back({row.part, CabinetNews::Kind::name});
  if (now.enabled != told.enabled) news.push_back({row.part, CabinetNews::Kind::enabling});
  if (now.reading != told.reading) news.push_back({row.part, CabinetNews::Kind::reading});
  told = now;
}

std::vector<CabinetNews> CabinetTeller::control_changed(Control c) {
  std::vector<CabinetNews> news;
  for (const CabinetPartRow& row : kCabinetParts) {
    if (row.button == c) compare(row, news);
  }
  return news;
}

std::vector<CabinetNews> CabinetTeller::settled() {
  std::vector<CabinetNews> news;
  for (const CabinetPartRow& row : kCabinetParts) {
    if (!row.button) compare(row, news);
  }
  return news;
}

const QString& CabinetTeller::told_reading(CabinetPart part) const {
  return told_[index_of(part)].reading;
}

}  // namespace zorvane::ui
