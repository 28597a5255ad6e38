#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/machine_snapshot.h"

namespace zorvane {

// One line of the file: its key, how the image writes it and how it is read
// back. Reading fails on a value of the wrong shape; a value of the right
// shape that the machine cannot hold is refused with what `beyond` says.
struct Field {
  QByteArray key;
  // Appends the value to the text, after the key and a space.
  std::function<void(const MachineImage&, std::string&)> write;
  std::function<bool(MachineImage&, const QByteArray&)> read;
  // Whether two images write the same value (MachineDigests).
  std::function<bool(const MachineImage&, const MachineImage&)> same;
  std::function<std::optional<QString>(const MachineImage&)> beyond = {};
  // Whether the line tells where the image's chance stands, which the
  // digest leaves out.
  bool chance = false;
};

// The snapshot's lines in the order they are written: how each fact of an
// image is written, read back and compared.
const std::vector<Field>& fields();

}  // namespace zorvane
