#include "presentation/display.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "core/machine.h"

namespace zorvane {

namespace {

struct Glyph {
  char16_t character;
  Image image;
};

// Letters are listed in capitals; lower case shows the same picture.
constexpr std::array<Glyph, 48> kGlyphs{{
    {u' ', Image::none},       {u'0', Image::zero},  {u'1', Image::one},    {u'2', Image::two},
    {u'3', Image::three},      {u'4', Image::four},  {u'5', Image::five},   {u'6', Image::six},
    {u'7', Image::seven},      {u'8', Image::eight}, {u'9', Image::nine},   {u'A', Image::a},
    {u'B', Image::b},          {u'C', Image::c},     {u'D', Image::dee},    {u'E', Image::e},
    {u'F', Image::f},          {u'G', Image::g},     {u'H', Image::h},      {u'I', Image::i},
    {u'J', Image::j},          {u'K', Image::k},     {u'L', Image::l},      {u'M', Image::m},
    {u'N', Image::n},          {u'O', Image::o},     {u'P', Image::p},      {u'Q', Image::q},
    {u'R', Image::r},          {u'S', Image::s},     {u'T', Image::t},      {u'U', Image::u},
    {u'V', Image::v},          {u'W', Image::w},     {u'X', Image::x},      {u'Y', Image::y},
    {u'Z', Image::z},          {u'\\', Image::BS},   {u'/', Image::FS},     {u'*', Image::STAR},
    {u'\u00A3', Image::POUND}, {u'-', Image::minus}, {u'+', Image::PLUS},   {u'=', Image::EQUALS},
    {u'_', Image::underscore}, {u'.', Image::dot},   {u'\'', Image::comma}, {u'?', Image::question},
}};

constexpr char16_t fold_case(char16_t c) {
  // Only ASCII letters fold: an accented letter is not on the display.
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
  return c;
}

// Every character the display knows lies below 256; the table answers for
// each of those at once, `unset` for the unknown ones, since every tick of a
// message animation looks up 26 cells.
constexpr std::size_t kTableSize = 256;
constexpr std::array<Image, kTableSize> make_glyph_table() {
  std::array<Image, kTableSize> table{};
  table.fill(Image::unset);
  for (std::size_t c = 0; c < kTableSize; ++c) {
    const char16_t key = fold_case(static_cast<char16_t>(c));
    for (const Glyph& g : kGlyphs) {
      if (g.character == key) table[c] = g.image;
    }
  }
  return table;
}
constexpr std::array<Image, kTableSize> kGlyphTable = make_glyph_table();
static_assert(std::all_of(kGlyphs.begin(), kGlyphs.end(),
                          [](const Glyph& g) { return g.character < kTableSize; }),
              "every glyph must be in the table");

// Whether the cell took a picture.
bool draw_cell(std::array<Image, kDisplayCells>& cells, std::size_t i, char16_t code) {
  if (code >= kTableSize) return false;
  const Image image = kGlyphTable[code];
  if (image == Image::unset) return false;
  cells[i] = image;
  return true;
}

// Draws the first 26 of `characters` into the cells. Cells whose character
// the last drawing had too are left alone when the cells still read as that
// drawing left them (DrawnDisplay); four characters are compared at once.
void draw_cells(Machine& m, const QChar* characters) {
  std::array<Image, kDisplayCells>& cells = m.panel.cells;
  DrawnDisplay& drawn = m.drawn_display;
  DrawnDisplay::Characters now{};
  std::memcpy(now.data(), characters, kDisplayCells * sizeof(char16_t));
  // Compared and copied as bytes: std::equal goes picture by picture.
  const bool as_left =
      drawn.drawn && std::memcmp(drawn.cells.data(), cells.data(), sizeof cells) == 0;
  uint32_t took = 0;
  for (std::size_t run = 0; run < DrawnDisplay::kRuns; ++run) {
    if (as_left && drawn.run(run) == DrawnDisplay::run_of(now, run)) continue;
    const std::size_t from = run * DrawnDisplay::kRun;
    const std::size_t to = std::min(from + DrawnDisplay::kRun, kDisplayCells);
    for (std::size_t i = from; i < to; ++i) {
      if (draw_cell(cells, i, now[i])) took |= 1U << i;
    }
  }
  if (!m.display_catch_up.text_behind) m.display_catch_up.cells_drawn |= took;
  drawn.characters = now;
  std::memcpy(drawn.cells.data(), cells.data(), sizeof cells);
  drawn.drawn = true;
}

}  // namespace

std::optional<Image> display_image(QChar c) {
  const char16_t code = c.unicode();
  if (code >= kTableSize) return std::nullopt;
  const Image image = kGlyphTable[code];
  if (image == Image::unset) return std::nullopt;
  return image;
}

QChar display_char(Image image) {
  const auto* it = std::find_if(kGlyphs.begin(), kGlyphs.end(),
                                [image](const Glyph& g) { return g.image == image; });
  if (it == kGlyphs.end()) return QChar(u' ');
  return QChar(it->character);
}

QString shown_text(const std::array<Image, kDisplayCells>& cells) {
  QString text;
  text.reserve(kDisplayWidth);
  for (Image cell : cells) text.append(display_char(cell));
  return text;
}

constexpr uint32_t kEveryCell = (1U << kDisplayCells) - 1;

bool display_takes_text(Machine& m) {
  Machine::DisplayCatchUp& catch_up = m.display_catch_up;
  if (!m.display_watched) {
    catch_up.text_behind = true;
    return false;
  }
  if (catch_up.text_behind) {
    catch_up.text_behind = false;
    // Every cell is drawn at the next refresh, from this text on.
    m.drawn_display.drawn = false;
  }
  return true;
}

void darken_display(Machine& m) {
  m.display_watched = false;
}

void light_display(Machine& m) {
  m.display_watched = true;
  m.display_catch_up.cells_drawn = 0;
  m.drawn_display.drawn = false;
}

bool display_caught_up(const Machine& m) {
  return m.display_watched && m.display_catch_up.cells_drawn == kEveryCell;
}

void refresh_display(Machine& m) {
  if (!m.display_watched) return;
  QString& text = m.state.display_text;
  // Anything but exactly 26 characters gains at least one space, so a text
  // that is too long grows by one.
  if (text.size() > kDisplayWidth) {
    text.append(u' ');
  } else if (text.size() < kDisplayWidth) {
    const qsizetype shown = text.size();
    text.resize(kDisplayWidth);
    std::fill(text.begin() + shown, text.end(), QChar(u' '));
  }
  draw_cells(m, text.constData());
  m.state.display_cell = kDisplayWidth;
  m.out.display_refreshed(text, m.panel.cells);
}

void show_display_line(Machine& m, DisplayLine& line) {
  if (line.size() < kDisplayWidth) append_spaces(line, kDisplayWidth - line.size());
  m.state.display_text.setUnicode(line.constData(), line.size());
  refresh_display(m);
}

void show_text(Machine& m, QStringView text) {
  if (!display_takes_text(m)) return;
  // Copied into the display's own room: taking a fixed text's data would
  // make the refresh's padding allocate anew on every tick.
  clear_display_text(m).append(text);
  refresh_display(m);
}

QString& clear_display_text(Machine& m) {
  QString& text = m.state.display_text;
  // Shrinking keeps the room; the padding of the refresh fits in it too.
  text.resize(0);
  text.reserve(kDisplayWidth + 1);
  return text;
}

}  // namespace zorvane
