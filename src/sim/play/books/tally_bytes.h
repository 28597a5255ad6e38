#pragma once

#include <QByteArray>
#include <optional>

#include "sim/play/books/play_tally.h"

namespace zorvane::sim {

// A tally as bytes and back, so processes that played units elsewhere can
// hand them to the one that writes the report.
QByteArray tally_to_bytes(const PlayTally& tally);
// Nothing when the bytes are not a whole tally.
std::optional<PlayTally> tally_from_bytes(const QByteArray& bytes);

}  // namespace zorvane::sim
