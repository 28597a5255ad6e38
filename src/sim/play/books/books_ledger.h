#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/machine_state.h"

namespace zorvane::sim {

// The money of the machine as the cabinet's books see it, widened to
// double so that what the ledger works out is not rounded again.
enum class Book : uint8_t {
  credits,
  bank,
  money_in,
  money_out,
  hopper,
  cashbox,
  drift,
  streak_pot,
  house_share,
  final_score,
};
inline constexpr std::size_t kBookCount = static_cast<std::size_t>(Book::final_score) + 1;
using Books = std::array<double, kBookCount>;

Books books_of(const MachineState& s);

// Two single-precision sums that should agree: one float step rounds to
// half a unit in the last place of its result, at most 2^-24 of it; the
// tolerance allows four times that, and a millionth of a pound near zero.
// Far below a penny at any sum a machine reaches in play, yet at £80,000 a
// step of 10p really lands 0.16p off.
bool same_money(double a, double b);

// A shadow ledger of the books. Between two looks at the machine (one
// input or one tick) at most one movement of money happens, and each kind
// of movement moves every book by a known amount:
//   - a stake: credits -1; money_in +0.25; drift +0.16, streak_pot +0.04,
//     house_share +0.05; the 25p coin to the hopper, or to the cashbox when
//     the hopper held 125 or more;
//   - a 10p payout step: money_out +0.10, bank +0.10, hopper -0.10, and
//     -0.10 from streak_pot when drift held 0.10 or less and streak_pot more
//     than 0, else from drift;
//   - a transfer step: bank -0.25, or what is left when that is less,
//     credits +1;
//   - a jackpot repeat: credits -0.25;
//   - a new game: credits 20, bank 0;
//   - leaving with a high score: the bank to final_score, credits and bank 0;
//   - a statistics reset: money_in 100, money_out 80, hopper 125, cashbox,
//     drift and streak_pot 0.
// Anything else that moves a book breaks the ledger. So the bank is what
// the payout steps paid in less what the transfers took out since the last
// new game, each book its own running sum.
//
// Credits never fall below zero: a game or a jackpot repeat takes at most
// what is left. Nor does the bank: a transfer step takes at most what is
// left.
class BooksLedger {
 public:
  explicit BooksLedger(const MachineState& start);

  // Takes the next look at the machine; the first rule it breaks.
  std::optional<std::string> next(const MachineState& now);

 private:
  std::optional<std::string> explain(const Books& now);

  Books last_;
};

}  // namespace zorvane::sim
