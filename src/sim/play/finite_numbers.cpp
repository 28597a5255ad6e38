#include "sim/play/finite_numbers.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace zorvane::sim {

namespace {

using S = MachineState;

constexpr std::array<FloatField, kFloatFieldCount> kFloats{{
    {"pence_count", &S::pence_count},
    {"bonus_amount", &S::bonus_amount},
    {"version_number", &S::version_number},
    {"credits", &S::credits},
    {"bank", &S::bank},
    {"win_amount", &S::win_amount},
    {"last_win", &S::last_win},
    {"streak_total", &S::streak_total},
    {"money_in", &S::money_in},
    {"money_out", &S::money_out},
    {"hopper", &S::hopper},
    {"cashbox", &S::cashbox},
    {"drift", &S::drift},
    {"streak_pot", &S::streak_pot},
    {"house_share", &S::house_share},
    {"actual_percent", &S::actual_percent},
    {"final_score", &S::final_score},
}};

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
  unsigned any = (0U | ... | static_cast<unsigned>(nan_or_infinite(s.*kFloats[I].field)));
  for (float value : s.hiscore_value) any |= static_cast<unsigned>(nan_or_infinite(value));
  return any != 0;
}

std::string named(std::string_view name, float value) {
  return std::string(name) + " is " + std::to_string(value);
}

}  // namespace

const std::array<FloatField, kFloatFieldCount>& float_fields() {
  return kFloats;
}

std::optional<std::string> not_finite(const MachineState& now) {
  if (!any_not_finite(now, std::make_index_sequence<kFloatFieldCount>())) return std::nullopt;
  for (const FloatField& f : kFloats) {
    if (!std::isfinite(now.*f.field)) return named(f.name, now.*f.field);
  }
  for (std::size_t i = 0; i < now.hiscore_value.size(); ++i) {
    if (!std::isfinite(now.hiscore_value[i])) {
      return named("hiscore_value[" + std::to_string(i + 1) + "]", now.hiscore_value[i]);
    }
  }
  return std::nullopt;
}

}  // namespace zorvane::sim
