#pragma once

#include <QString>

namespace zorvane {

// The caption of the machine's own message boxes: the product's name.
inline QString message_caption() {
  return QStringLiteral("Zorvane");
}

}  // namespace zorvane
