#pragma once

#include <string>

namespace zorvane::sim {

struct PlayReport;

// The report as one JSON document: every figure of the text report and the
// paths of the charts. Money in pounds (and exactly, in pence), percentages
// as percent.
std::string report_json(const PlayReport& report);

// Shortest text that reads back as the same double; null when not finite.
std::string json_double(double value);

}  // namespace zorvane::sim
