#pragma once

#include <string>

namespace zorvane::sim {

struct PlayReport;

// The report for the terminal: the figures a designer looks at first.
std::string report_text(const PlayReport& report);

}  // namespace zorvane::sim
