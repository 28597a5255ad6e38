#pragma once

#include <string>

namespace zorvane::sim {

struct PlayReport;

// The report for the terminal: the figures a designer looks at first.
std::string report_text(const PlayReport& report);

// The report as one JSON document: every figure of the text report and the
// paths of the charts. Money in pounds (and exactly, in pence), percentages
// as percent.
std::string report_json(const PlayReport& report);

// Shortest text that reads back as the same double; null when not finite.
std::string json_double(double value);

// The report as one self-contained HTML page: the figures in tables and the
// paths of the books as inline SVG charts. It loads nothing from anywhere.
std::string report_html(const PlayReport& report);

}  // namespace zorvane::sim
