#pragma once

#include <string>

namespace zorvane {
struct Machine;
}

namespace zorvane::trace {

// The JSON objects of a `state` event: every variable, every timer, every
// control and the menu check marks.
std::string state_vars_json(const Machine& m);
std::string timers_json(const Machine& m);
std::string controls_json(const Machine& m);
std::string menu_json(const Machine& m);
// Each open side window with the texts of its boxes, labels and rows.
std::string windows_json(const Machine& m);

}  // namespace zorvane::trace
