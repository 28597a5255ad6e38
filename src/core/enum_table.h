#pragma once

#include <array>
#include <cstddef>

namespace zorvane {

// A table indexed by an enum stands in the enum's order with one row for
// each enumerator: row i carries enumerator i. Asked in a static_assert, so
// a row added, dropped or moved in one place only stops the build.
template <typename Row, std::size_t N, typename Enum>
constexpr bool rows_follow_enum(const std::array<Row, N>& rows, Enum Row::*key,
                                std::size_t enumerators) {
  if (N != enumerators) return false;
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(rows[i].*key) != i) return false;
  }
  return true;
}

}  // namespace zorvane
