/*
 * Looks an image up by its table name; an empty name is turned away before searching, and an
 * unknown one gives no value.
 */
#include "core/images.h"

#include <algorithm>

namespace zorvane {

std::optional<Image> image_by_name(std::string_view name) {
  if (name.empty()) return std::nullopt;
  const auto* it = std::find_if(kImageTable.begin(), kImageTable.end(),
                                [name](const ImageSpec& s) { return s.name == name; });
  if (it == kImageTable.end()) return std::nullopt;
  return it->image;
}

}  // namespace zorvane
