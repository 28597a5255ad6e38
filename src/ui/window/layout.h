#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/controls.h"

namespace zorvane::ui {

// A rectangle of the machine window's client area, in pixels at 96 dpi.
struct CanvasRect {
  int x;
  int y;
  int width;
  int height;

  constexpr int right() const { return x + width; }
  constexpr int bottom() const { return y + height; }
  constexpr bool contains(int px, int py) const {
    return px >= x && px < right() && py >= y && py < bottom();
  }
  constexpr bool operator==(const CanvasRect&) const = default;
};

// The logical canvas everything is laid out on; the window scales it.
inline constexpr int kCanvasWidth = 792;
inline constexpr int kCanvasHeight = 554;

struct ControlPlace {
  Control control;
  CanvasRect rect;
  // Artwork shown while the machine has given the control no picture: the
  // transfer button is a fixed coin.
  std::string_view fixed_art;
};

// In the order of the Control enum.
inline constexpr std::array<ControlPlace, kControlCount> kControlLayout{{
    {Control::reel1, {200, 128, 119, 254}, ""},      {Control::reel2, {320, 128, 119, 254}, ""},
    {Control::reel3, {440, 128, 119, 254}, ""},      {Control::hold1, {216, 496, 86, 56}, ""},
    {Control::hold2, {336, 496, 86, 56}, ""},        {Control::hold3, {456, 496, 86, 56}, ""},
    {Control::start, {672, 496, 86, 56}, ""},        {Control::stopper, {568, 496, 86, 56}, ""},
    {Control::cancelbutton, {48, 496, 86, 56}, ""},  {Control::transfer, {632, 80, 40, 35}, "coin"},
    {Control::nudgepanel, {576, 130, 214, 192}, ""}, {Control::nudgenow, {567, 328, 79, 47}, ""},
    {Control::cash1, {11, 392, 63, 55}, ""},         {Control::cash2, {75, 392, 63, 55}, ""},
    {Control::cash3, {139, 392, 63, 55}, ""},        {Control::cash4, {203, 392, 63, 55}, ""},
    {Control::cash5, {267, 392, 63, 55}, ""},        {Control::cash6, {331, 392, 63, 55}, ""},
    {Control::cash7, {395, 392, 63, 55}, ""},        {Control::cash8, {459, 392, 63, 55}, ""},
    {Control::cash9, {523, 392, 63, 55}, ""},        {Control::cash10, {587, 392, 63, 55}, ""},
    {Control::cash11, {651, 328, 127, 119}, ""},     {Control::grid1, {24, 144, 49, 49}, ""},
    {Control::grid2, {80, 144, 49, 49}, ""},         {Control::grid3, {136, 144, 49, 49}, ""},
    {Control::grid4, {24, 200, 49, 49}, ""},         {Control::grid5, {80, 200, 49, 49}, ""},
    {Control::grid6, {136, 200, 49, 49}, ""},        {Control::grid7, {24, 256, 49, 49}, ""},
    {Control::grid8, {80, 256, 49, 49}, ""},         {Control::grid9, {136, 256, 49, 49}, ""},
}};

constexpr const ControlPlace& control_place(Control c) {
  return kControlLayout[index_of(c)];
}

// Display cells overlap their neighbours by one pixel column.
constexpr CanvasRect display_cell_rect(std::size_t cell) {
  return {184 + 16 * static_cast<int>(cell), 80, 17, 30};
}

// Artwork that never changes, painted in this order under the controls.
struct FixedArtPlace {
  std::string_view control;
  std::string_view art;
  CanvasRect rect;
};

inline constexpr std::array<FixedArtPlace, 5> kFixedArt{{
    {"background", "background", {0, 0, 791, 555}},
    {"Picture1", "displayframe", {176, 72, 433, 47}},
    {"Image1", "gridframe", {8, 128, 187, 189}},
    {"Label1", "label1", {8, 320, 185, 57}},
    {"image3", "paytable", {11, 448, 769, 26}},
}};

// The clickable control under a canvas point, enabled or not.
std::optional<Control> clickable_control_at(int x, int y);

}  // namespace zorvane::ui
