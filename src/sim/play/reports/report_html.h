#pragma once

#include <string>

namespace zorvane::sim {

struct PlayReport;

// The report as one self-contained HTML page: the figures in tables and the
// paths of the books as inline SVG charts. It loads nothing from anywhere.
std::string report_html(const PlayReport& report);

}  // namespace zorvane::sim
