/*
 * Draws line and bar charts as self-contained SVG text. The chart's data sets a value range,
 * axis_over widens that range to round ticks chosen by nice_step, and Plot maps data values into
 * the fixed frame given by the size and margin constants. Pieces are appended in drawing order, so
 * later ones paint over earlier ones: title, y grid and labels, x ticks, band, reference line,
 * series, frame, legend. All text taken from a chart passes through xml_escape.
 */
#include "sim/play/reports/svg_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zorvane::sim {

namespace {

constexpr double kWidth = 760;
constexpr double kHeight = 336;
constexpr double kLeft = 70;
constexpr double kRight = 40;
constexpr double kTop = 56;
constexpr double kBottom = 50;

std::string num(double v) {
  char buf[32];
  // One decimal place is enough for pixel coordinates, and every coordinate written to the SVG
  // goes through here.
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// A tick label with no more decimals than the step needs.
std::string tick_label(double v, double step) {
  // Steps from nice_step are 1, 2 or 5 times a power of ten. A step of 0.05 gives ceil(1.30) = 2
  // decimals, and any step of 1 or more gives none.
  const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step)));
  char buf[32];
  // A value within half a step of zero prints as 0. This keeps drift from repeated addition, such
  // as a tiny negative, from printing as "-0.00".
  std::snprintf(buf, sizeof buf, "%.*f", decimals, std::abs(v) < step / 2 ? 0.0 : v);
  return buf;
}

// A round step (1, 2 or 5 times a power of ten) giving about `count` ticks.
double nice_step(double span, int count) {
  // Also catches a NaN span, since the comparison is false for it.
  if (!(span > 0)) return 1;
  const double raw = span / count;
  // Example: span 37 over 6 ticks gives raw 6.17 and power 1. The multipliers 1, 2 and 5 are too
  // small, so the step is 10.
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0}) {
    if (raw <= m * power) return m * power;
  }
  return 10 * power;
}

struct Axis {
  double low = 0;
  double high = 1;
  double step = 1;
};

Axis axis_over(double low, double high, int ticks) {
  // Falls back to the default axis of 0 to 1 in steps of 1 when either end is not finite.
  if (!std::isfinite(low) || !std::isfinite(high)) return {};
  // A flat range is widened by 1 on each side so that Plot never divides by zero. For example, all
  // values at 92 give 91 to 93.
  if (high - low < 1e-9) {
    low -= 1;
    high += 1;
  }
  const double step = nice_step(high - low, ticks);
  // Rounds both ends outward to whole steps. For example, 88.3 to 95.1 with 6 ticks gives raw
  // 1.13, step 2, and an axis from 88 to 96.
  return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

class Plot {
 public:
  Plot(Axis x, Axis y) : x_(x), y_(y) {}
  double px(double x) const {
    // Maps the x axis linearly from low..high onto the plot width between the left and right
    // margins.
    return kLeft + (x - x_.low) / (x_.high - x_.low) * (kWidth - kLeft - kRight);
  }
  double py(double y) const {
    // Screen y grows downward, so the axis low lands on the bottom edge of the plot and the high
    // on its top edge.
    return kHeight - kBottom - (y - y_.low) / (y_.high - y_.low) * (kHeight - kTop - kBottom);
  }

 private:
  Axis x_;
  Axis y_;
};

std::string open_svg(const std::string& title) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + num(kWidth) + " " +
         num(kHeight) + "\" width=\"" + num(kWidth) + "\" height=\"" + num(kHeight) +
         "\" role=\"img\" aria-label=\"" + xml_escape(title) +
         "\" font-family=\"sans-serif\" font-size=\"12\">\n<text x=\"" + num(kWidth / 2) +
         "\" y=\"20\" text-anchor=\"middle\" font-size=\"15\" font-weight=\"bold\">" +
         xml_escape(title) + "</text>\n";
}

std::string y_axis(const Plot& plot, const Axis& y, const std::string& label) {
  std::string out;
  // Runs to high plus half a step so that floating drift from the repeated addition cannot drop
  // the last tick.
  for (double v = y.low; v <= y.high + y.step / 2; v += y.step) {
    const double py = plot.py(v);
    out += "<line x1=\"" + num(kLeft) + "\" y1=\"" + num(py) + "\" x2=\"" + num(kWidth - kRight) +
           "\" y2=\"" + num(py) + "\" stroke=\"#ddd\"/>\n";
    out += "<text x=\"" + num(kLeft - 6) + "\" y=\"" + num(py + 4) + "\" text-anchor=\"end\">" +
           tick_label(v, y.step) + "</text>\n";
  }
  out += "<text transform=\"translate(16," + num((kTop + kHeight - kBottom) / 2) +
         ") rotate(-90)\" text-anchor=\"middle\">" + xml_escape(label) + "</text>\n";
  return out;
}

std::string polyline(const Plot& plot, const std::vector<double>& x, const std::vector<double>& y,
                     const std::string& colour) {
  std::string points;
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
    // A point whose y is not finite is skipped, so the line runs straight from its neighbours
    // across the gap.
    if (!std::isfinite(y[i])) continue;
    points += num(plot.px(x[i])) + "," + num(plot.py(y[i])) + " ";
  }
  return "<polyline fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"2\" points=\"" + points +
         "\"/>\n";
}

struct Key {
  std::string name;
  std::string colour;
  // A shaded band is shown as pale as it is drawn.
  double opacity = 1;
};

// Above the plot, under the title.
std::string legend(const std::vector<Key>& keys) {
  std::string out;
  double x = kLeft;
  for (const Key& k : keys) {
    out += "<rect x=\"" + num(x) + "\" y=\"" + num(kTop - 24) +
           "\" width=\"12\" height=\"12\" fill=\"" + k.colour + "\" fill-opacity=\"" +
           num(k.opacity) + "\"/><text x=\"" + num(x + 16) + "\" y=\"" + num(kTop - 14) + "\">" +
           xml_escape(k.name) + "</text>\n";
    // Moves right by a width estimated at 6.5 per byte of the name plus room for the swatch. Keys
    // never wrap to a second row.
    x += 30 + 6.5 * static_cast<double>(k.name.size());
  }
  return out;
}

}  // namespace

// Replaces the five characters that are special in XML. Every other byte, including the bytes of
// UTF-8 characters, is copied unchanged.
std::string xml_escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string svg_line_chart(const LineChart& chart) {
  // The range starts inverted, so the first finite value sets both ends. If no value is finite,
  // both stay infinite and the y axis falls back to 0 to 1.
  double low = INFINITY;
  double high = -INFINITY;
  const auto take = [&](const std::vector<double>& values) {
    for (double v : values) {
      if (!std::isfinite(v)) continue;
      low = std::min(low, v);
      high = std::max(high, v);
    }
  };
  for (const ChartSeries& s : chart.series) take(s.y);
  if (chart.band) {
    take(chart.band->low);
    take(chart.band->high);
  }
  // The reference level counts toward the range, so the dashed line always falls inside the plot.
  if (chart.reference) take({*chart.reference});
  const double x_high = chart.x.empty() ? 1 : chart.x.back();
  const double x_low = chart.x.empty() ? 0 : chart.x.front();
  const Axis x = axis_over(x_low, std::max(x_high, x_low + 1), 8);
  const Axis y = axis_over(std::isfinite(low) ? low : 0, std::isfinite(high) ? high : 1, 6);
  const Plot plot(x, y);

  std::string out = open_svg(chart.title) + y_axis(plot, y, chart.y_label);
  for (double v = x.low; v <= x.high + x.step / 2; v += x.step) {
    out += "<text x=\"" + num(plot.px(v)) + "\" y=\"" + num(kHeight - kBottom + 18) +
           "\" text-anchor=\"middle\">" + tick_label(v, x.step) + "</text>\n";
  }
  out += "<text x=\"" + num((kLeft + kWidth - kRight) / 2) + "\" y=\"" + num(kHeight - 10) +
         "\" text-anchor=\"middle\">" + xml_escape(chart.x_label) + "</text>\n";

  std::vector<Key> keys;
  if (chart.band) {
    std::string points;
    // The band outline runs along the high values from left to right, then back along the low
    // values from right to left, which closes the polygon.
    for (std::size_t i = 0; i < chart.x.size() && i < chart.band->high.size(); ++i) {
      points += num(plot.px(chart.x[i])) + "," + num(plot.py(chart.band->high[i])) + " ";
    }
    // Counting down with i-- > 0 reaches index 0 without the unsigned index wrapping.
    for (std::size_t i = std::min(chart.x.size(), chart.band->low.size()); i-- > 0;) {
      points += num(plot.px(chart.x[i])) + "," + num(plot.py(chart.band->low[i])) + " ";
    }
    // The band is drawn before the reference line and the series, so both lie on top of it. Its
    // legend swatch uses the same 0.25 opacity.
    out += "<polygon fill=\"" + chart.band->colour +
           "\" fill-opacity=\"0.25\" stroke=\"none\" points=\"" + points + "\"/>\n";
    keys.push_back({chart.band->name, chart.band->colour, 0.25});
  }
  if (chart.reference) {
    const double py = plot.py(*chart.reference);
    out += "<line x1=\"" + num(kLeft) + "\" y1=\"" + num(py) + "\" x2=\"" + num(kWidth - kRight) +
           "\" y2=\"" + num(py) + "\" stroke=\"#888\" stroke-dasharray=\"6 4\"/>\n";
    keys.push_back({chart.reference_label, "#888"});
  }
  for (const ChartSeries& s : chart.series) {
    out += polyline(plot, chart.x, s.y, s.colour);
    keys.push_back({s.name, s.colour});
  }
  // The frame is drawn after the data so it stays visible over any line at the edge of the plot.
  out += "<rect x=\"" + num(kLeft) + "\" y=\"" + num(kTop) + "\" width=\"" +
         num(kWidth - kLeft - kRight) + "\" height=\"" + num(kHeight - kTop - kBottom) +
         "\" fill=\"none\" stroke=\"#444\"/>\n";
  out += legend(keys);
  return out + "</svg>\n";
}

std::string svg_bar_chart(const BarChart& chart) {
  const std::size_t n = chart.labels.size();
  double high = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double total = 0;
    // The y range is set by the tallest stack. A series shorter than the labels counts as 0 at the
    // missing entries.
    for (const ChartSeries& s : chart.stacks) total += i < s.y.size() ? s.y[i] : 0;
    high = std::max(high, total);
  }
  const Axis y = axis_over(0, std::max(high, 1.0), 6);
  // The x axis gives one unit per label, 0..n, and is at least 1 wide so that a chart without
  // labels does not divide by zero.
  const Plot plot({0, static_cast<double>(std::max<std::size_t>(n, 1)), 1}, y);
  std::string out = open_svg(chart.title) + y_axis(plot, y, chart.y_label);
  std::vector<Key> keys;
  for (const ChartSeries& s : chart.stacks) keys.push_back({s.name, s.colour});
  // Each label gets a slot of this many pixels. Its bar fills the middle 70 %, with 15 % of the
  // slot clear on each side.
  const double slot = plot.px(1) - plot.px(0);
  for (std::size_t i = 0; i < n; ++i) {
    double base = 0;
    const double left = plot.px(static_cast<double>(i)) + slot * 0.15;
    for (const ChartSeries& s : chart.stacks) {
      const double v = i < s.y.size() ? s.y[i] : 0;
      if (v > 0) {
        const double top = plot.py(base + v);
        out += "<rect x=\"" + num(left) + "\" y=\"" + num(top) + "\" width=\"" + num(slot * 0.7) +
               "\" height=\"" + num(plot.py(base) - top) + "\" fill=\"" + s.colour + "\"/>\n";
      }
      base += v;
    }
    // The label is centred under its bar, at the left edge plus half of the 0.7 bar width.
    out += "<text x=\"" + num(left + slot * 0.35) + "\" y=\"" + num(kHeight - kBottom + 18) +
           "\" text-anchor=\"middle\">" + xml_escape(chart.labels[i]) + "</text>\n";
  }
  out += legend(keys);
  return out + "</svg>\n";
}

}  // namespace zorvane::sim
