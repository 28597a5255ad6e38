/*
 * Builds the JSON objects of a state event by walking tables of state fields, timers, controls,
 * menu checks and statistics boxes, plus the open side windows. The value_json overloads choose
 * how each state variable's type is written. state_vars_json reaches each variable through a
 * member pointer held in a variant. Each function returns the text of one object, which
 * TraceWriter::dump embeds raw under its own key.
 */
#include "trace/state_dump.h"

#include <type_traits>

#include "core/machine.h"
#include "core/state_fields.h"
#include "presentation/display.h"
#include "trace/json_line.h"
#include "windows/about_box.h"

namespace zorvane::trace {

namespace {

std::string value_json(int16_t v) {
  return std::to_string(v);
}
std::string value_json(float v) {
  return json_number(v);
}
std::string value_json(const QString& v) {
  return json_string(v);
}

// Arrays become JSON arrays, each element written by the matching overload: an int16_t array {3,
// -1} gives "[3,-1]".
template <typename T, std::size_t N>
std::string value_json(const std::array<T, N>& list) {
  std::string out = "[";
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) out += ',';
    out += value_json(list[i]);
  }
  return out + "]";
}

}  // namespace

std::string state_vars_json(const Machine& m) {
  JsonObject vars;
  for (const StateField& field : kStateFields) {
    // std::visit instantiates the lambda for every member-pointer type in the variant, so a field
    // whose type has no value_json overload fails to compile.
    std::visit([&](auto member) { vars.add_raw(field.name, value_json(m.state.*member)); },
               field.member);
  }
  return vars.str();
}

std::string timers_json(const Machine& m) {
  JsonObject timers;
  for (const TimerSpec& t : kTimerTable) {
    JsonObject one;
    one.add("enabled", m.timers.is_enabled(t.id)).add("interval", m.timers.interval(t.id));
    timers.add_raw(t.name, one.str());
  }
  return timers.str();
}

std::string controls_json(const Machine& m) {
  JsonObject controls;
  for (const ControlSpec& c : kControlTable) {
    JsonObject one;
    one.add("image", image_name(m.panel.image(c.control)))
        .add("enabled", m.panel.enabled(c.control));
    controls.add_raw(c.name, one.str());
  }
  std::string cells = "[";
  for (std::size_t i = 0; i < kDisplayCells; ++i) {
    if (i > 0) cells += ',';
    cells += json_string(image_name(m.panel.cells[i]));
  }
  // The display's cells go under the key "d", as an array of image names, beside the objects for
  // each control.
  controls.add_raw("d", cells + "]");
  return controls.str();
}

std::string menu_json(const Machine& m) {
  JsonObject menu;
  for (std::size_t i = 0; i < kMenuCheckCount; ++i) {
    menu.add(kMenuCheckNames[i].name, m.panel.checks[i]);
  }
  return menu.str();
}

std::string windows_json(const Machine& m) {
  JsonObject windows;
  const SideWindows& w = m.windows;
  // Only open windows appear, and a closed one leaves no key. With every window closed the result
  // is an empty object.
  if (w.statistics.open) {
    const StatisticsWindow& s = w.statistics;
    JsonObject boxes;
    for (const StatisticsBox& b : kStatisticsBoxesAsRead) boxes.add(b.name, s.*b.text);
    windows.add_raw("Statistics", boxes.str());
  }
  if (w.highscore.open) {
    // The row keys are the words one to ten, paired by index with the high score cells.
    static constexpr std::array<std::string_view, kHighScoreRows> kRowNames{
        "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
    JsonObject rows;
    for (std::size_t i = 0; i < kRowNames.size(); ++i) {
      rows.add(kRowNames[i], shown_text(w.highscore.cells[i]));
    }
    rows.add("mode", w.highscore.exit_mode ? "exit" : "viewer");
    windows.add_raw("Highscore", rows.str());
  }
  if (w.entername.open) {
    JsonObject entry;
    entry.add("Label3", w.entername.label3).add("Text1", w.entername.text1);
    windows.add_raw("Entername", entry.str());
  }
  if (w.about.open) {
    // The About texts come from about_texts, not from the machine. Only whether the window is open
    // is read from the machine.
    const AboutTexts texts = about_texts();
    JsonObject about;
    about.add("caption", texts.caption)
        .add("lblTitle", texts.title)
        .add("lblVersion", texts.version);
    windows.add_raw("frmAbout", about.str());
  }
  return windows.str();
}

}  // namespace zorvane::trace
