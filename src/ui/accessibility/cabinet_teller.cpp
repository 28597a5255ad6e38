#include "ui/accessibility/cabinet_teller.h"

#include "core/machine.h"

namespace zorvane::ui {

namespace {

std::size_t index_of(CabinetPart part) {
  return static_cast<std::size_t>(part);
}

}  // namespace

CabinetTeller::CabinetTeller(const Machine& m) : m_(m) {
  for (const CabinetPartSpec& spec : kCabinetParts) told_[index_of(spec.part)] = current(spec);
}

CabinetTeller::Told CabinetTeller::current(const CabinetPartSpec& spec) const {
  if (spec.button) return {button_name(m_, *spec.button), {}, is_enabled(m_, *spec.button)};
  return {{}, part_reading(m_, spec.part), true};
}

void CabinetTeller::compare(const CabinetPartSpec& spec, std::vector<CabinetNews>& news) {
  Told& told = told_[index_of(spec.part)];
  const Told now = current(spec);
  if (now.name != told.name) news.push_back({spec.part, CabinetNews::Kind::name});
  if (now.enabled != told.enabled) news.push_back({spec.part, CabinetNews::Kind::enabling});
  if (now.reading != told.reading) news.push_back({spec.part, CabinetNews::Kind::reading});
  told = now;
}

std::vector<CabinetNews> CabinetTeller::control_changed(Control c) {
  std::vector<CabinetNews> news;
  for (const CabinetPartSpec& spec : kCabinetParts) {
    if (spec.button == c) compare(spec, news);
  }
  return news;
}

std::vector<CabinetNews> CabinetTeller::settled() {
  std::vector<CabinetNews> news;
  for (const CabinetPartSpec& spec : kCabinetParts) {
    if (!spec.button) compare(spec, news);
  }
  return news;
}

const QString& CabinetTeller::told_reading(CabinetPart part) const {
  return told_[index_of(part)].reading;
}

}  // namespace zorvane::ui
