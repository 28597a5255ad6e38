#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace zorvane {

// Texts remembered by a whole-number key, in a small table where a new key
// takes the place of an old one. The display shows the same few sums of
// money again and again (the bank through a whole payout, the prize as it
// counts down), and formatting them in the locale is the dearest thing a
// tick does.
class TextMemo {
 public:
  TextMemo() : entries_(kSize) {}

  // The text stays in the table until another key takes its place. `write`
  // puts a missing text into the room of the one it replaces, so a long
  // payout, which shows new sums all the time, asks for no memory.
  template <typename Write>
  const QString& text(uint64_t key, Write write) {
    Entry& e = entries_[slot_of(key)];
    if (!e.used || e.key != key) {
      write(e.text);
      e.key = key;
      e.used = true;
    }
    return e.text;
  }

  void clear() {
    for (Entry& e : entries_) e.used = false;
  }

 private:
  static constexpr std::size_t kSize = 2048;
  static std::size_t slot_of(uint64_t key) {
    // Fibonacci hashing spreads neighbouring keys over the table.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 53U);
  }

  struct Entry {
    uint64_t key = 0;
    bool used = false;
    QString text;
  };
  std::vector<Entry> entries_;
};

}  // namespace zorvane
