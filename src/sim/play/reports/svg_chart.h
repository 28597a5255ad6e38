#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zorvane::sim {

struct ChartSeries {
  std::string name;
  std::string colour;
  std::vector<double> y;
};

// A shaded range behind the lines, such as the lowest to highest machine.
struct ChartBand {
  std::string name;
  std::string colour;
  std::vector<double> low;
  std::vector<double> high;
};

struct LineChart {
  std::string title;
  std::string x_label;
  std::string y_label;
  std::vector<double> x;
  std::vector<ChartSeries> series;
  std::optional<ChartBand> band;
  // A dashed level across the chart, such as the target percentage.
  std::optional<double> reference;
  std::string reference_label;
};

// The chart as an inline <svg> element: axes with round ticks, a legend,
// nothing fetched from anywhere.
std::string svg_line_chart(const LineChart& chart);

struct BarChart {
  std::string title;
  std::string y_label;
  std::vector<std::string> labels;
  // Stacked from the bottom, one entry per label in each.
  std::vector<ChartSeries> stacks;
};

std::string svg_bar_chart(const BarChart& chart);

// Text safe inside HTML and SVG.
std::string xml_escape(const std::string& text);

}  // namespace zorvane::sim
