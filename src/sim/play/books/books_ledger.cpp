/*
 * Checks each change in the machine's ten money fields against a fixed set of movements. Each
 * movement is a function from the books before to the books it should leave, and a change is
 * accepted when any rule's result matches within float tolerance. A change that matches none is
 * reported against the rule it most resembles, naming the first field that disagrees. BooksLedger
 * keeps the last books seen, so next must be given every state in order.
 */
#include "sim/play/books/books_ledger.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "core/enum_table.h"
#include "core/fresh_books.h"
#include "core/state_fields.h"

namespace zorvane::sim {

namespace {

using S = MachineState;

// Each book is a float of the machine, found by its name in the machine's
// table of variables; the rows stand in the order of Book.
struct BookField {
  Book book;
  std::string_view name;
  float S::*member;
};

consteval BookField book(Book b, std::string_view name) {
  return {b, name, state_member<float>(name)};
}

constexpr auto kBookFields = std::to_array<BookField>({
    book(Book::credits, "credits"),
    book(Book::bank, "bank"),
    book(Book::money_in, "money_in"),
    book(Book::money_out, "money_out"),
    book(Book::hopper, "hopper"),
    book(Book::cashbox, "cashbox"),
    book(Book::drift, "drift"),
    book(Book::streak_pot, "streak_pot"),
    book(Book::house_share, "house_share"),
    book(Book::final_score, "final_score"),
});
// Row i must hold Book i, because books_of and first_difference index this table by the book's
// number.
static_assert(rows_follow_enum(kBookFields, &BookField::book, kBookCount));

// Two values are the same money when they differ by at most 2^-22 of the larger plus a millionth.
// So 1000 and 1000.0002 agree, while 0.1 and 0.100002 do not.
constexpr double kRelativeTolerance = 1.0 / (1 << 22);
constexpr double kAbsoluteTolerance = 1e-6;

double& at(Books& b, Book k) {
  return b[static_cast<std::size_t>(k)];
}
double at(const Books& b, Book k) {
  return b[static_cast<std::size_t>(k)];
}

std::string figure(double v) {
  std::array<char, 32> text{};
  // Nine significant digits are enough to tell any two floats apart.
  std::snprintf(text.data(), text.size(), "%.9g", v);
  return text.data();
}

// What each movement of money leaves in the books, from the books before.
// The amounts are the machine's own float constants, widened exactly.

Books stake(const Books& was) {
  Books b = was;
  // A stake takes one credit, floored at 0, and adds 0.25 to money in. Its shares go to drift,
  // streak pot and house share, and the coin goes to the cashbox once the hopper reaches
  // kHopperFull.
  at(b, Book::credits) = std::max(at(was, Book::credits) - 1, 0.0);
  at(b, Book::money_in) += 0.25F;
  at(b, Book::drift) += 0.16F;
  at(b, Book::streak_pot) += 0.04F;
  at(b, Book::house_share) += 0.05F;
  at(b, at(was, Book::hopper) >= kHopperFull ? Book::cashbox : Book::hopper) += 0.25F;
  return b;
}

Books payout_step(const Books& was) {
  Books b = was;
  at(b, Book::money_out) += 0.10F;
  at(b, Book::bank) += 0.10F;
  at(b, Book::hopper) -= 0.10F;
  const bool from_streak_pot =
      at(was, Book::drift) <= static_cast<double>(0.1F) && at(was, Book::streak_pot) > 0;
  at(b, from_streak_pot ? Book::streak_pot : Book::drift) -= 0.10F;
  return b;
}

Books transfer_step(const Books& was) {
  Books b = was;
  // Moves 0.25 of bank, floored at 0, into one whole credit.
  at(b, Book::bank) = std::max(at(was, Book::bank) - static_cast<double>(0.25F), 0.0);
  at(b, Book::credits) += 1;
  return b;
}

Books jackpot_repeat(const Books& was) {
  Books b = was;
  at(b, Book::credits) = std::max(at(was, Book::credits) - static_cast<double>(0.25F), 0.0);
  return b;
}

Books new_game(const Books& was) {
  Books b = was;
  at(b, Book::credits) = 20;
  at(b, Book::bank) = 0;
  return b;
}

Books leaving(const Books& was) {
  Books b = was;
  at(b, Book::final_score) = at(was, Book::bank);
  at(b, Book::credits) = 0;
  at(b, Book::bank) = 0;
  return b;
}

Books statistics_reset(const Books& was) {
  Books b = was;
  // money_in, money_out and hopper return to their fresh-books values rather than to zero.
  at(b, Book::money_in) = kFreshBooks.money_in;
  at(b, Book::money_out) = kFreshBooks.money_out;
  at(b, Book::hopper) = kFreshBooks.hopper;
  at(b, Book::cashbox) = 0;
  at(b, Book::drift) = 0;
  at(b, Book::streak_pot) = 0;
  return b;
}

Books unchanged(const Books& was) {
  return was;
}

enum class Movement : uint8_t {
  stake,
  payout_step,
  transfer_step,
  jackpot_repeat,
  new_game,
  leaving,
  statistics_reset,
  none,
};

struct MovementRule {
  Movement movement;
  const char* name;
  Books (*expect)(const Books&);
};

constexpr std::array<MovementRule, 8> kMovements{{
    {Movement::stake, "a stake", stake},
    {Movement::payout_step, "a 10p payout step", payout_step},
    {Movement::transfer_step, "a transfer step", transfer_step},
    {Movement::jackpot_repeat, "a jackpot repeat", jackpot_repeat},
    {Movement::new_game, "a new game", new_game},
    {Movement::leaving, "leaving with a high score", leaving},
    {Movement::statistics_reset, "a statistics reset", statistics_reset},
    {Movement::none, "no movement of money", unchanged},
}};

const MovementRule& rule_of(Movement movement) {
  // The rows of kMovements must follow the enum's order, because this indexes the table by the
  // movement's number.
  return kMovements[static_cast<std::size_t>(movement)];
}

bool agree(const Books& a, const Books& b) {
  for (std::size_t i = 0; i < kBookCount; ++i) {
    if (!same_money(a[i], b[i])) return false;
  }
  return true;
}

// The movement a broken step most looks like, to name what went wrong.
Movement likely_movement(const Books& was, const Books& now) {
  const auto moved = [&](Book k) { return at(was, k) != at(now, k); };
  // A changed money_in is taken as a stake and a changed money_out as a payout step. A change in
  // any other kept field names no movement, and otherwise credits alone tell a transfer step from
  // a jackpot repeat.
  if (moved(Book::money_in)) return Movement::stake;
  if (moved(Book::money_out)) return Movement::payout_step;
  for (Book k : {Book::hopper, Book::cashbox, Book::drift, Book::streak_pot, Book::house_share}) {
    if (moved(k)) return Movement::none;
  }
  if (at(now, Book::credits) > at(was, Book::credits)) return Movement::transfer_step;
  if (at(now, Book::credits) < at(was, Book::credits)) return Movement::jackpot_repeat;
  return Movement::none;
}

std::string first_difference(const MovementRule& rule, const Books& was, const Books& now) {
  const Books expected = rule.expect(was);
  for (std::size_t i = 0; i < kBookCount; ++i) {
    if (same_money(expected[i], now[i])) continue;
    return "books: " + std::string(rule.name) + " took " + std::string(kBookFields[i].name) +
           " from " + figure(was[i]) + " to " + figure(now[i]) + ", not to " + figure(expected[i]);
  }
  return "books: " + std::string(rule.name) + " changed them, yet within float rounding";
}

}  // namespace

Books books_of(const MachineState& s) {
  Books b{};
  for (std::size_t i = 0; i < kBookCount; ++i) b[i] = s.*kBookFields[i].member;
  return b;
}

bool same_money(double a, double b) {
  return std::fabs(a - b) <=
         std::max(std::fabs(a), std::fabs(b)) * kRelativeTolerance + kAbsoluteTolerance;
}

BooksLedger::BooksLedger(const MachineState& start) : last_(books_of(start)) {}

std::optional<std::string> BooksLedger::next(const MachineState& now) {
  const Books books = books_of(now);
  // Exact equality skips the tolerance checks and the credit and bank tests alike.
  if (books == last_) return std::nullopt;
  std::optional<std::string> broken = explain(books);
  // last_ moves on even after a broken change, so the next call judges only its own change and one
  // fault is reported once.
  last_ = books;
  if (broken) return broken;
  // Credits may sit up to a millionth below zero before they count as negative.
  if (const double credits = at(books, Book::credits); credits < -kAbsoluteTolerance) {
    return "credits " + figure(credits) + " below zero";
  }
  // No tolerance here: the dust of the payout steps is what once took the
  // bank a few millionths below zero, where it shows as a negative sum.
  if (const double bank = at(books, Book::bank); bank < 0) {
    return "bank " + figure(bank) + " below zero";
  }
  return std::nullopt;
}

std::optional<std::string> BooksLedger::explain(const Books& now) {
  for (const MovementRule& rule : kMovements) {
    // The none rule at the end accepts a change that stays within float tolerance of the last
    // books.
    if (agree(rule.expect(last_), now)) return std::nullopt;
  }
  return first_difference(rule_of(likely_movement(last_, now)), last_, now);
}

}  // namespace zorvane::sim
