#pragma once

#include <cstdint>
#include <string>

namespace zorvane::sim {

// Figures as the reports print them.

// 1234567 as "1,234,567".
std::string grouped(int64_t n);
// Pence as pounds: "£1,234.50".
std::string pounds_text(int64_t pence);
// A value with a fixed number of decimals: "88.41".
std::string fixed(double value, int decimals);
// Virtual milliseconds as hours, minutes and seconds: "436:12:05".
std::string clock_text(int64_t ms);

}  // namespace zorvane::sim
