#include "sim/play/soak/finite_numbers.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/state_fields.h"

namespace zorvane::sim {

namespace {

using FloatList = std::array<float, 10>;

constexpr auto kFloats = state_fields_holding<float>();
constexpr auto kFloatLists = state_fields_holding<FloatList>();

// NaN and infinity alone have every exponent bit set.
bool nan_or_infinite(float value) {
  constexpr uint32_t kExponent = 0x7F800000U;
  return (std::bit_cast<uint32_t>(value) & kExponent) == kExponent;
}

// Every tick of a soak comes here: one pass unrolled at compile time,
// without branches, to see whether anything at all is wrong; the slow look
// for what comes after.
template <std::size_t... I>
bool any_not_finite(const MachineState& s, std::index_sequence<I...>) {
  unsigned any = (0U | ... | static_cast<unsigned>(nan_or_infinite(s.*kFloats[I].member)));
  for (const TypedStateField<FloatList>& list : kFloatLists) {
    for (float value : s.*list.member) any |= static_cast<unsigned>(nan_or_infinite(value));
  }
  return any != 0;
}

std::string named(std::string_view name, float value) {
  return std::string(name) + " is " + std::to_string(value);
}

}  // namespace

std::optional<std::string> not_finite(const MachineState& now) {
  if (!any_not_finite(now, std::make_index_sequence<kFloats.size()>())) return std::nullopt;
  for (const TypedStateField<float>& f : kFloats) {
    if (!std::isfinite(now.*f.member)) return named(f.name, now.*f.member);
  }
  for (const TypedStateField<FloatList>& list : kFloatLists) {
    const FloatList& values = now.*list.member;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (!std::isfinite(values[i])) {
        return named(std::string(list.name) + "[" + std::to_string(i + 1) + "]", values[i]);
      }
    }
  }
  return std::nullopt;
}

}  // namespace zorvane::sim
